#pragma once
// The component layer on the Win32 API: real windows owned by a hidden application window, the
// system's message loop and timers, its popup menus, dialogs and message boxes.
//
//   Win32Backend.cpp   the screen, the window classes, the application window, the loop and time
//   Dpi.cpp            the densities of the system, its monitors and windows
//   FormWindows.cpp    forms: their look, where they are, moves and density changes
//   Labels.cpp         labels: their place, fitted font and painting
//   FormMessages.cpp   the forms' and labels' window procedures: the mouse, closing, activation
//   Raise.cpp          the raise each second, among our own windows and other copies' forms
//   OtherCopies.cpp    other running copies' forms, and the turn each takes to show its first
//   PopupMenu.cpp      the context menu
//   ModalBoxes.cpp     message boxes and the custom-time dialog (InputDialog.cpp), modal
//   BoxPlacement.cpp   where they open, and the monitors
//   ShellOpen.cpp      the help page, opened by the system's shell
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Backend.h"
#include "BackendEvents.h"
#include "ModalBox.h"
#include "RaiseStack.h"
#include "ScreenUnits.h"
#include "System.h"
#include "WakeTimer.h"

namespace win32 {

class Win32Backend final : public ui::Backend {
 public:
  // Never throws: it runs while the application object is made, before anything can show an
  // error. What can fail (the window classes) happens at first use.
  Win32Backend() noexcept;

  int ScreenWidth() override;
  int ScreenHeight() override;
  std::vector<ui::Rect> Monitors() override;
  std::vector<ui::Rect> OtherCopiesForms() override;
  void ApartFromOtherCopies(const std::function<void()>& work) override;
  std::string ExecutablePath() override;

  HWND CreateApplicationWindow(const std::string& title) override;
  void SetApplicationTitle(HWND application, const std::string& title) override;
  HWND CreateForm(ui::NativeEvents& events, const ui::FormLook& look) override;
  void UpdateForm(HWND form, const ui::FormLook& look) override;
  void ShowForm(HWND form) override;
  void DestroyForm(HWND form) override;
  HWND CreateLabel(HWND form, const ui::LabelLook& look) override;
  void UpdateLabel(HWND label, const ui::LabelLook& look) override;

  void RunMessageLoop() override;
  void QuitMessageLoop() override;

  std::optional<std::size_t> TrackPopupMenu(const std::vector<ui::MenuRow>& rows, int x,
                                            int y) override;
  bool InputQuery(const std::string& title, const std::string& prompt, std::string& value) override;
  void ShowMessageBox(const std::string& title, const std::string& text,
                      ui::MessageKind kind) override;

  std::uint32_t ExStyle(HWND window) override;
  void SetExStyle(HWND window, std::uint32_t exStyle) override;
  void RaiseTopmost(HWND window) override;
  bool OpenDocument(const std::string& address) override;

  ui::TimePoint Now() override;
  void WakeAt(ui::TimePoint deadline) override;

 private:
  struct Form {
    ui::NativeEvents* events;
    ui::FormLook look;  // what the components asked for, and where the system moved the form since
    HBRUSH background;  // made again only when the colour changes
    int dpi;            // of the monitor the system lays the window out for
    RECT monitor;       // that monitor (NoteMonitor)
  };
  struct Label {
    ui::LabelLook look;
    HFONT font;  // the look's font, or a smaller one when the caption would not fit
  };

  // The forms' window class, and the property every form of the program carries: other programs'
  // windows of the same class name are not taken for another copy's forms.
  static constexpr char kFormClassName[] = "TForm";
  static constexpr char kFormMark[] = "Dorvane.Form";
  // Window classes, registered at first use; throw Exception when the system refuses.
  const char* ApplicationClass();
  const char* FormClass();
  const char* LabelClass();
  HWND ApplicationWindow();
  static LRESULT CALLBACK ApplicationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  static LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK LabelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT FormMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool MouseMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static void PositionChanging(HWND window, WINDOWPOS& change);
  void PositionChanged(HWND window, const WINDOWPOS& change);
  void ApplyFormLook(HWND window, Form& form, const ui::FormLook& look);
  // The system moved the form to a monitor of another density, or changed its monitor's density:
  // the form goes where ui::FollowDpiChange says.
  void DpiChanged(HWND window, Form& form, int dpi, const RECT& suggested);
  // The monitor the system lays the window out for.
  static RECT MonitorOf(HWND window);
  // Notes it as the one the form is laid out for, if it is of the form's density.
  void NoteMonitor(HWND window, Form& form);
  // The monitors, or the primary's density, changed.
  void DisplayChanged();
  // Where the form is, in the layer's units, reported to the components if that is not where
  // they have it.
  void ReportPlace(HWND window, Form& form);
  // The window's rectangle for the look, sized at a density.
  RECT Frame(const ui::FormLook& look, int dpi, DWORD exStyle) const;
  int FormDpi(HWND form) const;
  void PlaceLabel(HWND window, const Label& label) const;
  void FitLabelFont(HWND window, Label& label);
  // A memory DC for measuring text: asking for a window's DC is a request to the system (under
  // Wine, to its server for the visible region) at every new caption. Made at first use and kept
  // for the program's life.
  HDC MeasuringDc();
  void PaintLabel(HWND window, HDC dc);

  // The windows the raise looks at (ui::RaiseStack), bottom to top.
  std::vector<ui::RaiseStackWindow> OwnStack(HWND form) const;
  // A form of another running copy of the program, shown.
  static bool IsOtherCopysForm(HWND window);
  // Other copies' forms over the form, top first (all of them with the form nullptr).
  static std::vector<HWND> OtherCopiesFormsAbove(HWND form);
  // A menu of ours, or a dialog or box the application window owns, on the screen.
  bool IsOwnPopup(HWND window) const;
  // Counts a menu, dialog or box of ours as open for as long as it lives.
  class PopupOpen {
   public:
    explicit PopupOpen(Win32Backend& backend) : backend_(backend) { ++backend_.popupsOpen_; }
    ~PopupOpen() { --backend_.popupsOpen_; }
    PopupOpen(const PopupOpen&) = delete;
    PopupOpen& operator=(const PopupOpen&) = delete;

   private:
    Win32Backend& backend_;
  };
  // The dialog or message box of ours that is open, if any.
  HWND OpenDialog() const;
  // The layer's rules for a box opening now (ui::RulesForABox): the forms it blocks are disabled
  // while it is open, as modal forms do, and it stays on top as they say.
  ui::BoxRules DisableForms();
  static void EnableForms(const std::vector<HWND>& forms);

  // The layer's units are pixels at 96 DPI (ui/ScreenUnits.h). When monitors differ in density,
  // sizes are scaled by the density of the window's own monitor (ui::ToPixels with the form's
  // dpi): the clock is as large, and its text as crisp, on every monitor. Screen positions, the
  // mouse's among them, are scaled by the primary monitor's density about its top-left corner
  // (Units()), as are ScreenWidth/Height and Monitors(): one scale for the whole desktop, so a
  // form at ScreenWidth() - Width sits exactly in the primary's corner, every position names one
  // place, and a drag moves the form by as much as the pointer went on every monitor.
  ui::ScreenUnits Units() const { return ui::ScreenUnits(0, 0, positionDpi_); }
  // The pointer at a screen point in the form's client coordinates, in the layer's units.
  POINT ClientUnits(const Form& form, POINT screen) const;

  HINSTANCE instance_;
  int positionDpi_;                                                         // the primary monitor's
  bool applicationClass_ = false, formClass_ = false, labelClass_ = false;  // registered
  HWND application_ = nullptr;
  std::map<HWND, Form> forms_;
  std::map<HWND, Label> labels_;
  HWND lastMouseForm_ = nullptr;  // owns the popup menu
  HWND placingForm_ = nullptr;    // moved by us on the components' request, not by the system
  bool releasingCapture_ = false;
  bool quit_ = false;
  // Carries out what the wake-up timer decides: SetTimer and KillTimer on the application window.
  class WakeHost final : public ui::WakeTimerHost {
   public:
    explicit WakeHost(Win32Backend& backend) noexcept : backend_(backend) {}
    ui::TimePoint Now() override;
    bool SetSystemTimer(ui::TimePoint period) override;
    void KillSystemTimer() override;
    void DispatchDueTimers() noexcept override;

   private:
    Win32Backend& backend_;
  };
  WakeHost wakeHost_{*this};
  ui::WakeTimer wakeTimer_{wakeHost_};
  // Our menus, dialogs and boxes on the screen, all modal: opened by us, or a menu the system opens
  // for a form (WM_ENTERMENULOOP).
  int popupsOpen_ = 0;
  HDC measuringDc_ = nullptr;
};

// The one backend of the program.
Win32Backend& TheBackend();

}  // namespace win32

#pragma once
// The component layer on the Win32 API: real windows owned by a hidden application window, the
// system's message loop and timers, its popup menus, dialogs and message boxes.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Backend.h"
#include "WinApi.h"

namespace win32 {

class Win32Backend final : public ui::Backend {
 public:
  Win32Backend();

  int ScreenWidth() override;
  int ScreenHeight() override;
  std::string ExecutablePath() override;

  HWND CreateApplicationWindow() override;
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

  ui::TimePoint Now() override;
  void WakeAt(ui::TimePoint deadline) override;

 private:
  struct Form {
    ui::NativeEvents* events;
    ui::FormLook look;
    HBRUSH background;  // made again only when the colour changes
  };
  struct Label {
    ui::LabelLook look;
    HFONT font;  // made again only when the font's name or height changes
  };

  static LRESULT CALLBACK ApplicationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK LabelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void RegisterClasses();
  HWND ApplicationWindow();
  LRESULT FormMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool MouseMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void PaintLabel(HWND window, HDC dc);
  void ApplyFormLook(HWND window, Form& form, const ui::FormLook& look);
  HFONT MakeFont(const ui::LabelLook& look) const;
  // The dialog or message box of ours that is open, if any.
  HWND OpenDialog() const;
  // Disables every form while a modal dialog or message box is open, as modal forms do.
  std::vector<HWND> DisableForms();
  static void EnableForms(const std::vector<HWND>& forms);

  // 96-DPI units to the display's pixels and back.
  int Scale(int value) const { return MulDiv(value, dpi_, 96); }
  int Unscale(int value) const { return MulDiv(value, 96, dpi_); }

  HINSTANCE instance_;
  int dpi_ = 96;
  HWND application_ = nullptr;
  std::map<HWND, Form> forms_;
  std::map<HWND, Label> labels_;
  HWND mainForm_ = nullptr;       // the first form made
  HWND lastMouseForm_ = nullptr;  // owns the popup menu
  bool releasingCapture_ = false;
  bool quit_ = false;
};

}  // namespace win32

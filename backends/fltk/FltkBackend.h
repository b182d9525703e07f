#pragma once
// The component layer's backend on FLTK 1.3 and X11. Positions are relative to the primary
// monitor and sizes scaled by Xft.dpi / 96 (ScreenLayout converts them). The clock is
// CLOCK_BOOTTIME, which keeps counting through suspend and never jumps with the wall clock; the
// wake-up is a timerfd on that clock, watched by FLTK's event loop (and by the nested loops of
// menus and dialogs, so the clock ticks under them).
#include <map>
#include <memory>
#include <set>

#include "Backend.h"
#include "GiveBack.h"
#include "ModalDialogs.h"
#include "ResourceWatch.h"

namespace fltk_backend {

class FormWindow;

class FltkBackend final : public ui::Backend {
 public:
  FltkBackend();
  ~FltkBackend() override;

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
  FormWindow* FormOf(HWND handle) const;
  FormWindow* FormOfLabel(HWND label) const;
  // What the layer decides for a box opening now (ui::RulesForABox).
  ui::BoxRules RulesForABox() const;
  static void OnWakeUp(int fd, void* self);
  static int FilterEvent(void* event, void* self);
  // The monitors or the density changed: the forms are laid out again and learn where they now
  // are, then the layer.
  void FollowLayout();

  HWND application_ = nullptr;
  std::uint32_t applicationExStyle_ = 0;
  std::set<FormWindow*> forms_;
  std::map<HWND, FormWindow*> labels_;  // label handle → the form that holds it
  int timer_ = -1;                      // timerfd on CLOCK_BOOTTIME, made on first use
  bool quit_ = false;
  // What start-up, or a menu or box, took is given back once it is over (RunMessageLoop).
  struct BoxOpen {  // while a menu or box is open
    explicit BoxOpen(FltkBackend& backend) : backend_(backend) { backend_.giveBack_.BoxOpened(); }
    ~BoxOpen() { backend_.giveBack_.BoxClosed(); }
    BoxOpen(const BoxOpen&) = delete;
    BoxOpen& operator=(const BoxOpen&) = delete;
    FltkBackend& backend_;
  };
  ui::GiveBack giveBack_;
  bool givingBack_ = false;  // at the end of this turn of the loop
  int randrEventBase_ = -1;  // -1: the server has no RandR
  ResourceWatch resources_;
};

}  // namespace fltk_backend

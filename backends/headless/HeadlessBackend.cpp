#include "HeadlessBackend.h"

#include <algorithm>
#include <stdexcept>

#include "BoxLayout.h"
#include "BoxPlace.h"
#include "DensityPlace.h"
#include "LookChange.h"
#include "MenuLayout.h"
#include "MenuPlacement.h"
#include "ModalBox.h"
#include "MouseInput.h"
#include "ScreenUnits.h"
#include "SysUtils.h"

namespace headless {

FakeDesktop& TheFakeDesktop() {
  static FakeDesktop desktop;
  return desktop;
}

void FakeDesktop::Reset() {
  *this = FakeDesktop();
}

Window& FakeDesktop::At(HWND handle) {
  const auto found = windows.find(handle);
  if (found == windows.end()) throw std::out_of_range("no such window");
  return found->second;
}

HWND FakeDesktop::FirstForm() const {
  for (HWND handle : creationOrder)
    if (windows.at(handle).kind == Window::Kind::Form) return handle;
  return nullptr;
}

HWND FakeDesktop::LabelOf(HWND form) const {
  for (HWND handle : creationOrder) {
    const Window& window = windows.at(handle);
    if (window.kind == Window::Kind::Label && window.parent == form) return handle;
  }
  return nullptr;
}

HWND FakeDesktop::NewWindow(Window window) {
  // Never reused, not even after Reset, as a real system would not hand out a stale handle.
  static std::uintptr_t nextHandle = 0x100;
  const HWND handle = reinterpret_cast<HWND>(nextHandle);
  nextHandle += 0x10;
  windows.emplace(handle, std::move(window));
  creationOrder.push_back(handle);
  return handle;
}

// ---- time ----

void FakeDesktop::Advance(ui::TimePoint milliseconds) {
  const ui::TimePoint target = now + milliseconds;
  while (wakeAt && *wakeAt <= target) {
    if (*wakeAt > now) now = *wakeAt;
    wakeAt.reset();
    ui::DispatchDueTimers();
  }
  now = target;
}

void FakeDesktop::WakeAt(ui::TimePoint deadline) {
  if (refuseTimers) throw Exception("Not enough timers available");
  ++wakeRequests;
  wakeAt = deadline;
}

// ---- windows ----

HWND FakeDesktop::CreateApplicationWindow(const std::string& title) {
  Window window(Window::Kind::Application);
  window.title = title;
  return NewWindow(std::move(window));
}

void FakeDesktop::SetApplicationTitle(HWND application, const std::string& title) {
  At(application).title = title;
}

HWND FakeDesktop::CreateForm(ui::NativeEvents& events, const ui::FormLook& look) {
  if (beforeCreateForm) beforeCreateForm();
  Window window(Window::Kind::Form);
  window.events = &events;
  window.form = look;
  // Made at the density of the monitor its top-left corner is on.
  const ui::ScreenUnits units = Units();
  const std::size_t monitor =
      MonitorOf({units.ToScreenX(look.Left), units.ToScreenY(look.Top), 1, 1});
  window.dpi = DensityOf(monitor);
  window.laidOutFor = MonitorPixels()[monitor];
  PlaceForm(window);
  return NewWindow(std::move(window));
}

void FakeDesktop::UpdateForm(HWND form, const ui::FormLook& look) {
  Window& window = At(form);
  window.form = look;
  ++window.updates;
  PlaceForm(window);
}

// ---- densities ----

int FakeDesktop::DensityOf(std::size_t monitor) const {
  if (!kDensityPerMonitor) monitor = 0;
  return monitor < densities.size() ? densities[monitor] : ui::kLayerDpi;
}

std::vector<ui::Rect> FakeDesktop::MonitorPixels() const {
  std::vector<ui::Rect> monitors{{0, 0, screenWidth, screenHeight}};
  monitors.insert(monitors.end(), otherMonitors.begin(), otherMonitors.end());
  return monitors;
}

std::size_t FakeDesktop::MonitorOf(const ui::Rect& area) const {
  const std::vector<ui::Rect> monitors = MonitorPixels();
  if (!kDensityPerMonitor) {
    const ui::Rect* holding =
        ui::MonitorHolding(area.Left + area.Width / 2, area.Top + area.Height / 2, monitors);
    return holding ? static_cast<std::size_t>(holding - monitors.data()) : 0;
  }
  std::size_t most = 0;
  long long mostShared = 0;
  for (std::size_t index = 0; index < monitors.size(); ++index) {
    const ui::Rect& m = monitors[index];
    const long long width = std::min(area.Left + area.Width, m.Left + m.Width) -
                            std::max(area.Left, m.Left),
                    height = std::min(area.Top + area.Height, m.Top + m.Height) -
                             std::max(area.Top, m.Top);
    if (width > 0 && height > 0 && width * height > mostShared) {
      most = index;
      mostShared = width * height;
    }
  }
  return most;
}

void FakeDesktop::PlaceForm(Window& window) {
  const ui::FormLook& look = window.form;
  window.area = Units().ToScreen({look.Left, look.Top, look.Width, look.Height}, window.dpi);
  if (kDensityPerMonitor) FollowMonitorDensity(window);
}

void FakeDesktop::FollowMonitorDensity(Window& window) {
  const std::size_t index = MonitorOf(window.area);
  const ui::Rect monitor = MonitorPixels()[index];
  const int dpi = DensityOf(index);
  if (dpi != window.dpi) {
    // The system suggests the window where it is, at the size the form answers for the density
    // (WM_GETDPISCALEDSIZE); the Windows program decides what it does with that.
    const int width = ui::ToPixels(window.form.Width, dpi),
              height = ui::ToPixels(window.form.Height, dpi);
    const ui::Rect suggested{window.area.Left, window.area.Top, width, height};
    window.area = ui::FollowDpiChange(
        {window.area, suggested, window.laidOutFor, monitor, window.dpi, dpi, width, height});
    window.dpi = dpi;
  }
  window.laidOutFor = monitor;
  ReportPlace(window, Units());
}

void FakeDesktop::ReportPlace(Window& window, const ui::ScreenUnits& units) {
  const int left = units.ToLeft(window.area.Left), top = units.ToTop(window.area.Top);
  if (ui::TakePlace(window.form, left, top) && window.events) window.events->NativeMoved(left, top);
}

void FakeDesktop::ChangeDensity(std::size_t monitor, int dpi) {
  if (!kDensityPerMonitor) monitor = 0;  // X: the screen's one density
  const int before = DensityOf(monitor);
  if (densities.size() <= monitor) densities.resize(monitor + 1, ui::kLayerDpi);
  densities[monitor] = dpi;
  const std::vector<ui::Rect> monitors = MonitorPixels();
  for (auto& [handle, window] : windows) {
    if (window.kind != Window::Kind::Form || window.destroyed) continue;
    if (kDensityPerMonitor) {
      FollowMonitorDensity(window);
    } else if (window.visible) {
      // The Linux program keeps a shown form at its corner of the monitor.
      window.dpi = dpi;
      window.area = ui::AfterLayoutChange(window.area, window.form.Width, window.form.Height,
                                          monitors, before, dpi);
    } else {
      window.dpi = dpi;
      PlaceForm(window);
    }
  }
  // The primary's density may be the one that changed: the places in new units.
  for (auto& [handle, window] : windows)
    if (window.kind == Window::Kind::Form && !window.destroyed) ReportPlace(window, Units());
  ui::DisplayChanged();
}
void FakeDesktop::ShowForm(HWND form) {
  At(form).visible = true;
  if (std::find(stacking.begin(), stacking.end(), form) == stacking.end()) stacking.push_back(form);
}

void FakeDesktop::DestroyForm(HWND form) {
  Window& window = At(form);
  window.destroyed = true;
  window.visible = false;
  window.events = nullptr;
  std::erase(stacking, form);
  if (captured_ == form) captured_ = nullptr;
}

HWND FakeDesktop::CreateLabel(HWND form, const ui::LabelLook& look) {
  Window window(Window::Kind::Label);
  window.parent = form;
  window.label = look;
  return NewWindow(std::move(window));
}

void FakeDesktop::UpdateLabel(HWND label, const ui::LabelLook& look) {
  Window& window = At(label);
  window.label = look;
  ++window.updates;
}

void FakeDesktop::SetExStyle(HWND window, std::uint32_t exStyle) {
  At(window).exStyle = exStyle;
}
void FakeDesktop::RaiseTopmost(HWND window) {
  ++At(window).raises;
  const auto self = std::find(stacking.begin(), stacking.end(), window);
  if (self == stacking.end()) return;  // not shown
  std::vector<ui::StackedWindow> places;
  for (HWND shown : stacking) {
    const ui::Rect area = AreaOf(shown);
    const Window& other = windows.at(shown);
    using Kind = Window::Kind;
    const bool ours = other.kind != Kind::OtherProgram && other.kind != Kind::OtherCopy;
    ui::StackedWindow& place = places.emplace_back();
    place.Left = area.Left;
    place.Top = area.Top;
    place.Width = area.Width;
    place.Height = area.Height;
    place.Ours = ours;
    place.Peer = other.kind == Kind::OtherCopy;
    place.Box = other.kind == Kind::Box;
    // As the Windows program has them: its menu and its boxes over a form that stays on top are
    // topmost, and so are the other copies' forms.
    place.Topmost =
        other.kind == Kind::Form ? other.form.StayOnTop : other.kind != Kind::OtherProgram;
    place.Unmanaged = other.unmanaged || other.kind == Kind::OtherCopy;
  }
  ui::StackQuestions questions;
  questions.InputHeldByAnother = [this] {
    ++inputQuestions;
    return inputHeldByAnother;
  };
  const ui::RaiseDecision decision =
      ui::DecideRaise(places, static_cast<std::size_t>(self - stacking.begin()), MonitorPixels(),
                      ui::kProgramRaise, questions);
  using Action = ui::RaiseDecision::Action;
  if (decision.Do == Action::Stay) {
    if (decision.PlaceAgain) {
      const HWND box = stacking[*decision.PlaceAgain];
      ++At(box).placedAgain;
      BringToTop(box);
    }
    return;
  }
  const HWND under = decision.Do == Action::GoUnder ? stacking[decision.Under] : nullptr;
  stacking.erase(self);
  stacking.insert(under ? std::find(stacking.begin(), stacking.end(), under) : stacking.end(),
                  window);
}

bool FakeDesktop::OpenDocument(const std::string& address) {
  documentsOpened.push_back(address);
  return true;
}

// ---- loop, menus and dialogs ----

class FakeDesktop::OpenWindow {
 public:
  OpenWindow(FakeDesktop& desktop, Window::Kind kind, const ui::Rect& area) : desktop_(desktop) {
    Window window(kind);
    window.area = area;
    window.visible = true;
    handle_ = desktop.NewWindow(std::move(window));
    desktop.stacking.push_back(handle_);
  }
  ~OpenWindow() {
    Window& window = desktop_.At(handle_);
    window.visible = false;
    window.destroyed = true;
    std::erase(desktop_.stacking, handle_);
  }
  OpenWindow(const OpenWindow&) = delete;
  OpenWindow& operator=(const OpenWindow&) = delete;
  HWND Handle() const { return handle_; }

 private:
  FakeDesktop& desktop_;
  HWND handle_;
};

namespace {
// Sizes as a real desktop draws them, near enough for what overlaps what.
constexpr int kMenuWidth = 150, kMenuRowHeight = 18;
// Text 7 pixels a character and 16 a line at 96 DPI. The boxes are laid out as each program lays
// out its own (BoxLayout.h); the Windows message box, which the system lays out, is 320 × 130.
constexpr int kCharWidth = 7, kLineHeight = 16;
constexpr ui::Extent kSystemMessageBox{320, 130};

ui::Extent TextExtent(const std::string& text, int dpi) {
  std::size_t longest = 0, lines = 0;
  for (std::size_t start = 0; start < text.size(); ++lines) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    longest = std::max(longest, end - start);
    start = end + 1;
  }
  return {ui::ToPixels(kCharWidth * static_cast<int>(longest), dpi),
          ui::ToPixels(kLineHeight * static_cast<int>(lines), dpi)};
}

// The text's lines wrapped to the width, as many as its width needs.
int WrappedHeight(const std::string& text, int width, int dpi) {
  const ui::Extent line = TextExtent(text, dpi);
  if (line.Width == 0 || width <= 0) return line.Height;
  return (line.Width + width - 1) / width * ui::ToPixels(kLineHeight, dpi);
}

// The custom-time dialog's size: the Linux program's in pixels; the Windows program's from its
// template in dialog units, of 6 × 13 pixels a four and an eight at 96 DPI (its font's), then
// fitted in pixels to its title as the program fits it (ui::WindowsQueryTitleNeeds), with a title
// bar of the fake system's metrics at 96 DPI: a 16-pixel icon, 15-pixel buttons, a 2-pixel frame,
// 70 pixels beside the title in all.
ui::Extent QueryBox(const std::string& title, const std::string& prompt, int dpi) {
  const auto promptHeightAt = [&](int width) { return WrappedHeight(prompt, width, dpi); };
  const int titleWidth = TextExtent(title, dpi).Width;
  if constexpr (ui::kThisSystem == ui::System::X11) {
    const ui::Extent button =
        ui::LinuxButton(dpi, TextExtent("Cancel", dpi).Width, ui::ToPixels(kLineHeight, dpi));
    return ui::FitQuery(ui::LayOutQuery(ui::LinuxQuery(dpi, button)), false,
                        ui::LinuxQueryTitleNeeds(dpi, titleWidth), promptHeightAt)
        .Dialog;
  }
  const int unitX = ui::ToPixels(6, dpi), unitY = ui::ToPixels(13, dpi);
  const auto pixels = [&](ui::Rect r) {
    return ui::Rect{r.Left * unitX / 4, r.Top * unitY / 8, r.Width * unitX / 4,
                    r.Height * unitY / 8};
  };
  ui::QueryLayout made = ui::LayOutQuery(ui::kWindowsQuery);
  const ui::Rect dialog = pixels({0, 0, made.Dialog.Width, made.Dialog.Height});
  made = {{dialog.Width, dialog.Height},
          pixels(made.Prompt),
          pixels(made.Edit),
          pixels(made.Ok),
          pixels(made.Cancel)};
  const ui::TitleBar bar{ui::ToPixels(16, dpi), ui::ToPixels(15, dpi), ui::ToPixels(2, dpi)};
  return ui::FitQuery(made, ui::kWindowsQuery.ButtonsCentred,
                      ui::WindowsQueryTitleNeeds(dpi, titleWidth, bar), promptHeightAt)
      .Dialog;
}

// The message box's: the Linux program's as it lays it out, the system's on Windows.
ui::Extent MessageBoxSize(const std::string& text, ui::MessageKind kind, int dpi) {
  if constexpr (ui::kThisSystem == ui::System::Windows) return kSystemMessageBox;
  const ui::Extent button =
      ui::LinuxButton(dpi, TextExtent("OK", dpi).Width, ui::ToPixels(kLineHeight, dpi));
  return ui::LayOutMessage(ui::LinuxMessage(dpi, button), TextExtent(text, dpi),
                           kind == ui::MessageKind::Error)
      .Box;
}
}  // namespace

void FakeDesktop::RunMessageLoop() {
  loopRunning = true;
  while (!quitRequested) {
    if (script.empty()) {
      scriptRanOut = true;
      break;
    }
    auto step = std::move(script.front());
    script.pop_front();
    step();
  }
  loopRunning = false;
}

void FakeDesktop::QuitMessageLoop() {
  quitRequested = true;
}

namespace {
// How far the point is from the area, along both axes together (0 inside it).
long long DistanceSquared(const ui::Rect& area, int x, int y) {
  const long long dx =
      x < area.Left ? area.Left - x : std::max(0, x - (area.Left + area.Width - 1));
  const long long dy = y < area.Top ? area.Top - y : std::max(0, y - (area.Top + area.Height - 1));
  return dx * dx + dy * dy;
}

// One axis: from the point, pushed back to end at the monitor's end, never before its start.
int PushBackOnAxis(int point, int size, int monitorStart, int monitorSize) {
  return std::max(monitorStart, std::min(point, monitorStart + monitorSize - size));
}

// Where the program's own system opens its menu. The Linux program places it itself, by the
// layer's rule (ui::PlaceMenu). Windows' TrackPopupMenu opens the Windows program's
// (TPM_LEFTALIGN | TPM_TOPALIGN, the default) with its top-left corner at the point, kept fully
// visible on the monitor nearest the point (MonitorFromPoint's MONITOR_DEFAULTTONEAREST). A menu
// that would pass the monitor's right or bottom edge is pushed back to end at that edge, so the
// pointer is over it, as Wine places it where the desktop suite runs the program; one larger than
// the monitor starts at its left or top edge. This desktop's monitors have no taskbar: each one's
// work area is the whole monitor.
ui::MenuCorner PlaceMenuAsTheSystem(int x, int y, int width, int height,
                                    const std::vector<ui::Rect>& monitors) {
  if constexpr (ui::kThisSystem == ui::System::X11)
    return ui::PlaceMenu(x, y, width, height, monitors);
  const auto nearest =
      std::min_element(monitors.begin(), monitors.end(), [x, y](const auto& a, const auto& b) {
        return DistanceSquared(a, x, y) < DistanceSquared(b, x, y);
      });
  return {PushBackOnAxis(x, width, nearest->Left, nearest->Width),
          PushBackOnAxis(y, height, nearest->Top, nearest->Height)};
}
}  // namespace

std::optional<std::size_t> FakeDesktop::TrackPopupMenu(const std::vector<ui::MenuRow>& rows, int x,
                                                       int y) {
  // Placed as the program's own system places its menu, on this desktop's monitors. Windows' menu
  // has a row for every row, separators too; the Linux program's draws a separator as a divider
  // under the entry before it (ui::MenuEntries).
  int height = kMenuRowHeight * static_cast<int>(rows.size());
  if constexpr (ui::kThisSystem == ui::System::X11) {
    const std::vector<ui::Extent> entries(ui::MenuEntries(rows).size(),
                                          {kMenuWidth, kMenuRowHeight});
    height = ui::MenuExtent(entries, {}).Height;
  }
  const ui::ScreenUnits units = Units();
  const ui::MenuCorner corner = PlaceMenuAsTheSystem(units.ToScreenX(x), units.ToScreenY(y),
                                                     kMenuWidth, height, MonitorPixels());
  const OpenWindow menu(*this, Window::Kind::Menu, {corner.Left, corner.Top, kMenuWidth, height});
  menus.push_back({rows, x, y, menu.Handle()});
  if (menuAnswers.empty()) return std::nullopt;
  auto answer = std::move(menuAnswers.front());
  menuAnswers.pop_front();
  return answer(menus.back());
}

void FakeDesktop::ChooseMenuCaption(const std::string& caption) {
  menuAnswers.push_back([caption](const MenuShown& menu) -> std::optional<std::size_t> {
    for (std::size_t row = 0; row < menu.rows.size(); ++row)
      if (menu.rows[row].Caption == caption) {
        if (!menu.rows[row].Enabled) return std::nullopt;  // a greyed row cannot be chosen
        return row;
      }
    throw std::invalid_argument("the menu has no row " + caption);
  });
}

class FakeDesktop::OpenBox {
 public:
  OpenBox(FakeDesktop& desktop, ui::Extent size)
      : desktop_(desktop), window_(desktop, Window::Kind::Box, Area(desktop, size)) {
    std::vector<ui::FormInput> forms;
    for (HWND handle : desktop.creationOrder) {
      const Window& form = desktop.windows.at(handle);
      if (form.kind != Window::Kind::Form || form.destroyed) continue;
      forms.push_back({handle, form.enabled, form.form.StayOnTop});
    }
    ui::BoxRules rules = ui::RulesForABox(forms);
    if (rules.OnTop) desktop.At(Handle()).exStyle |= static_cast<std::uint32_t>(WS_EX_TOPMOST);
    blocked_ = std::move(rules.Blocks);
    for (HWND form : blocked_) desktop.At(form).enabled = false;
  }
  ~OpenBox() {
    for (HWND form : blocked_) desktop_.At(form).enabled = true;
  }
  OpenBox(const OpenBox&) = delete;
  OpenBox& operator=(const OpenBox&) = delete;
  HWND Handle() const { return window_.Handle(); }

 private:
  static ui::Rect Area(FakeDesktop& desktop, ui::Extent size) {
    return ui::PlaceBox(size.Width, size.Height, desktop.MonitorPixels());
  }
  FakeDesktop& desktop_;
  OpenWindow window_;
  std::vector<HWND> blocked_;
};

bool FakeDesktop::InputQuery(const std::string& title, const std::string& prompt,
                             std::string& value) {
  const OpenBox dialog(*this, QueryBox(title, prompt, DensityOf(0)));
  queries.push_back({title, prompt, value, dialog.Handle()});
  if (queryAnswers.empty()) return false;
  auto answer = std::move(queryAnswers.front());
  queryAnswers.pop_front();
  const auto typed = answer(queries.back());
  if (!typed) return false;
  value = *typed;
  return true;
}

void FakeDesktop::ShowMessageBox(const std::string& title, const std::string& text,
                                 ui::MessageKind kind) {
  const OpenBox box(*this, MessageBoxSize(text, kind, DensityOf(0)));
  messages.push_back({title, text, kind, box.Handle()});
  if (whileMessageShown) whileMessageShown(messages.back());
}

// ---- the mouse ----

HWND FakeDesktop::FormAt(int x, int y) const {
  // The topmost window under the pointer gets the press; it may be no form of ours.
  for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
    if (!ui::Holds(AreaOf(*it), x, y)) continue;
    const Window& window = windows.at(*it);
    return window.kind == Window::Kind::Form && window.events ? *it : nullptr;
  }
  return nullptr;
}

void FakeDesktop::Deliver(HWND form, const std::function<void(ui::NativeEvents&, int, int)>& event,
                          int x, int y) {
  if (!form) return;
  Window& window = At(form);
  if (!window.events) return;
  // As the real backends measure it: the pointer in the layer's units first, then the form's place.
  const ui::ScreenUnits units = Units();
  event(*window.events, units.ClientX(x, window.form.Left), units.ClientY(y, window.form.Top));
}

void FakeDesktop::Press(TMouseButton button, int x, int y, bool secondOfDouble) {
  const HWND form = captured_ ? captured_ : FormAt(x, y);
  if (!form) return;
  captured_ = form;
  const TShiftState shift = ui::PressShift(buttons_, button, secondOfDouble);
  buttons_ |= ui::ButtonShift(button);
  Deliver(
      form, [&](ui::NativeEvents& e, int cx, int cy) { e.NativeMouseDown(button, shift, cx, cy); },
      x, y);
}

void FakeDesktop::Move(int x, int y) {
  const HWND form = captured_ ? captured_ : FormAt(x, y);
  Deliver(
      form, [&](ui::NativeEvents& e, int cx, int cy) { e.NativeMouseMove(buttons_, cx, cy); }, x,
      y);
}

void FakeDesktop::Release(TMouseButton button, int x, int y) {
  const HWND form = captured_ ? captured_ : FormAt(x, y);
  buttons_ = ui::ReleaseShift(buttons_, button);
  if (ui::CaptureEnds(buttons_)) captured_ = nullptr;
  Deliver(
      form, [&](ui::NativeEvents& e, int cx, int cy) { e.NativeMouseUp(button, buttons_, cx, cy); },
      x, y);
}

void FakeDesktop::Click(TMouseButton button, int x, int y) {
  Press(button, x, y);
  Release(button, x, y);
}

void FakeDesktop::DoubleClick(int x, int y) {
  Click(mbLeft, x, y);
  Press(mbLeft, x, y, true);
  Release(mbLeft, x, y);
}

void FakeDesktop::ChooseFromContextMenu(int x, int y, const std::string& caption) {
  ChooseMenuCaption(caption);
  Click(mbRight, x, y);
}

void FakeDesktop::MoveBySystem(HWND form, int left, int top) {
  Window& window = At(form);
  window.area.Left = left;
  window.area.Top = top;
  if (kDensityPerMonitor) FollowMonitorDensity(window);
  const ui::ScreenUnits units = Units();
  window.form.Left = units.ToLeft(window.area.Left);
  window.form.Top = units.ToTop(window.area.Top);
  if (window.events) window.events->NativeMoved(window.form.Left, window.form.Top);
}

void FakeDesktop::CloseBySystem(HWND form) {
  Window& window = At(form);
  if (window.events) window.events->NativeCloseRequest();
}

void FakeDesktop::EndProgramBySystem() {
  ui::ApplicationCloseRequest();
}

void FakeDesktop::ChangeDisplay(int width, int height, std::vector<ui::Rect> others) {
  screenWidth = width;
  screenHeight = height;
  otherMonitors = std::move(others);
  for (auto& [handle, window] : windows) {
    if (window.kind != Window::Kind::Form || window.destroyed) continue;
    if (kDensityPerMonitor) FollowMonitorDensity(window);
    ReportPlace(window, Units());
  }
  ui::DisplayChanged();
}

HWND FakeDesktop::OpenOnTop(Window::Kind kind, const ui::Rect& area) {
  Window window(kind);
  window.area = area;
  window.visible = true;
  const HWND handle = NewWindow(std::move(window));
  stacking.push_back(handle);
  return handle;
}

HWND FakeDesktop::OpenOtherProgramWindow(const ui::Rect& area) {
  return OpenOnTop(Window::Kind::OtherProgram, area);
}

HWND FakeDesktop::OpenUnmanagedWindow(const ui::Rect& area) {
  const HWND handle = OpenOnTop(Window::Kind::OtherProgram, area);
  At(handle).unmanaged = true;
  return handle;
}

HWND FakeDesktop::OpenOtherCopyForm(const ui::Rect& area) {
  return OpenOnTop(Window::Kind::OtherCopy, area);
}

std::vector<ui::Rect> FakeDesktop::OtherCopiesForms() {
  std::vector<ui::Rect> forms;
  for (HWND shown : stacking)
    if (windows.at(shown).kind == Window::Kind::OtherCopy)
      forms.push_back(Units().ToUnits(AreaOf(shown)));
  return forms;
}

void FakeDesktop::ApartFromOtherCopies(const std::function<void()>& work) {
  if (copyStartingTogether) {
    OpenOtherCopyForm(*copyStartingTogether);
    copyStartingTogether.reset();
  }
  work();
}

void FakeDesktop::BringToTop(HWND window) {
  if (std::erase(stacking, window) == 0) throw std::invalid_argument("the window is not shown");
  stacking.push_back(window);
}

bool FakeDesktop::IsAbove(HWND upper, HWND lower) const {
  const auto u = std::find(stacking.begin(), stacking.end(), upper);
  const auto l = std::find(stacking.begin(), stacking.end(), lower);
  if (u == stacking.end() || l == stacking.end()) throw std::invalid_argument("not stacked");
  return u > l;
}

ui::Rect FakeDesktop::AreaOf(HWND handle) const {
  const auto found = windows.find(handle);
  if (found == windows.end()) throw std::out_of_range("no such window");
  return found->second.area;
}

std::vector<ui::Rect> FakeDesktop::Monitors() {
  std::vector<ui::Rect> monitors;
  for (const ui::Rect& pixels : MonitorPixels()) monitors.push_back(Units().ToUnits(pixels));
  return monitors;
}

}  // namespace headless

ui::Backend& ui::CurrentBackend() {
  return headless::TheFakeDesktop();
}

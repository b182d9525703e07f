#include "DesktopDriver.h"

#include <cstdlib>

#include <X11/keysym.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>

namespace e2e {

DesktopDriver::DesktopDriver(XServer server, int outputScale)
    : session_(std::make_unique<XSession>(server, outputScale)),
      input_(session_->Input()),
      capture_(session_->Capture()),
      windows_(session_->Windows()),
      program_(Program::ForThisRun(*session_)) {}

DesktopDriver::~DesktopDriver() {
  program_.reset();  // its processes stopped while the session is still there
  session_.reset();
}

::Window DesktopDriver::StartClock(const std::vector<std::string>& args,
                                   const std::vector<std::string>& env) {
  Launch(args, env);
  return WaitForClock();
}

Process& DesktopDriver::Launch(const std::vector<std::string>& args,
                               const std::vector<std::string>& env) {
  clocksBefore_ = program_->Clocks().size();
  last_ = &program_->Launch(args, env);
  return *last_;
}

::Window DesktopDriver::WaitForClock() {
  ::Window window = 0;
  const bool shown = WaitFor([&] {
    const auto clocks = program_->Clocks();
    if (clocks.size() <= clocksBefore_) return false;
    window = clocks.back();
    return true;
  });
  if (!shown || !program_->WaitUntilReady(window))
    throw std::runtime_error("the clock's window did not show");
  return window;
}

bool DesktopDriver::WaitUntilShows(::Window clock, Rgb colour) const {
  return WaitFor([&] { return Shows(clock, colour); });
}

bool DesktopDriver::WaitForTick(::Window clock) const {
  const Rgb face = program_->FormColour();
  const std::vector<bool> now = Face(clock).Shape(face);
  return WaitFor([&] { return Face(clock).Shape(face) != now; });
}

void DesktopDriver::PointAt(::Window window) const {
  const Rect r = windows_.Geometry(window);
  input_.MoveTo(r.x + r.width / 2, r.y + r.height / 2);
}

::Window DesktopDriver::OpenMenu(::Window clock) {
  PointAt(clock);
  input_.Click(kRight);
  ::Window menu = 0;
  const bool open = WaitFor([&] {
    const auto popups = windows_.Popups(program_->Clocks());
    if (popups.empty()) return false;
    menu = popups.back();
    return true;
  });
  if (!open) throw std::runtime_error("no menu opened");
  // Drawn once its rows are all there and its picture holds still.
  std::vector<bool> before;
  const bool drawn = WaitFor(
      [&] {
        if (Rows(menu).size() != kRowCount) return false;
        const Image image = capture_.Window(menu);
        if (image.Width() == 0) return false;
        const std::vector<bool> now = image.Shape(image.At(image.Width() / 2, image.Height() - 4));
        const bool inked = std::count(now.begin(), now.end(), true) > image.Width() * 5;
        const bool still = now == before;
        before = now;
        return inked && still;
      },
      10s);
  if (!drawn)
    throw std::runtime_error(
        "the menu was not drawn with its sixteen rows, holding still, in 10 s");
  return menu;
}

void DesktopDriver::ChooseRow(::Window clock, int row) {
  const ::Window menu = OpenMenu(clock);
  const Rect r = windows_.Geometry(menu);
  const auto rows = Rows(menu);
  if (rows.size() != kRowCount) throw std::runtime_error("the menu does not show its sixteen rows");
  // A pointer that arrives and clicks at once is now and then taken for no choice by a menu
  // that has not seen it enter the row: the click comes once the menu has highlighted the row.
  // Highlighted is a background other than that of the row farthest from the pointer, read near
  // the rows' right end, where no caption reaches, in what the menu itself draws: whether it has
  // seen the pointer is the program's answer, and the screen's can lag behind it (mutter, loaded,
  // has been seen to show a Wine menu's highlight not at all for 10 s after the menu drew it).
  const MenuRow& chosen = rows[static_cast<std::size_t>(row)];
  const Point pointer = input_.Pointer();
  const MenuRow& far = pointer.y > r.y + r.height / 2 ? rows.front() : rows.back();
  const int edge = r.width - 6;
  Rgb plain, now;
  const auto highlighted = [&] {
    const Image drawn = capture_.Window(menu);
    if (drawn.Width() != r.width || drawn.Height() != r.height) return false;
    plain = drawn.At(edge, far.Middle() - r.y);
    now = drawn.At(edge, chosen.Middle() - r.y);
    return std::abs(now.r - plain.r) + std::abs(now.g - plain.g) + std::abs(now.b - plain.b) > 60;
  };
  input_.MoveTo(r.x + r.width / 2, chosen.Middle());
  if (!WaitFor(highlighted, 10s)) {
    const auto text = [](Rgb c) {
      return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    };
    throw std::runtime_error("the menu did not highlight the row under the pointer: it draws " +
                             text(now) + " there and " + text(plain) + " in the farthest row");
  }
  input_.Click(kLeft);
  if (!WaitFor([&] { return !windows_.Viewable(menu); }))
    throw std::runtime_error("the menu did not close");
}

int DesktopDriver::MarkedRow(::Window menu) const {
  const Image image = capture_.Window(menu);
  const Rect where = windows_.Geometry(menu);
  const auto rows = Rows(menu);
  if (rows.size() != kRowCount) return -1;
  const auto [left, right] = program_->MarkColumns();
  // The mark is ink in the mark column: pixels clearly unlike the menu's background, dark on a
  // light menu or coloured (a radio dot in the selection colour).
  const std::vector<bool> ink = image.Shape(image.At(image.Width() / 2, image.Height() - 4));
  int best = 0, second = 0, marked = -1;
  for (int row = 2; row <= kCustomTimeRow; ++row) {
    const MenuRow& band = rows[static_cast<std::size_t>(row)];
    int dark = 0;
    for (int y = std::max(band.top - where.y, 0); y <= band.bottom - where.y && y < image.Height();
         ++y)
      for (int x = left; x < right && x < image.Width(); ++x)
        if (ink[static_cast<std::size_t>(y * image.Width() + x)]) ++dark;
    if (dark > best) {
      second = best;
      best = dark;
      marked = row;
    } else if (dark > second) {
      second = dark;
    }
  }
  return best > second ? marked : -1;  // one row with the most ink
}

void DesktopDriver::CloseMenu(::Window menu) {
  input_.Key(XK_Escape);
  // Gone once hidden and the pointer let go: a menu hides before it ends its grab, and a press in
  // between goes to the menu.
  if (!WaitFor([&] { return !windows_.Viewable(menu) && input_.PointerFree(); }))
    throw std::runtime_error("the menu did not close");
}

::Window DesktopDriver::WaitForWindowNamed(const std::string& title) {
  ::Window found = 0;
  const bool shown = WaitFor([&] {
    for (::Window window : windows_.ClientsNamed(title))
      if (windows_.Viewable(window)) found = window;
    return found != 0;
  });
  if (!shown) {
    // What showed instead tells which step went astray.
    std::string others;
    for (::Window window : windows_.TopLevels())
      if (windows_.Viewable(window)) others += " \"" + windows_.Title(window) + "\"";
    throw std::runtime_error("no window titled " + title + "; shown:" + others);
  }
  PointAt(found);
  return found;
}

bool DesktopDriver::WaitForFocus(::Window window) const {
  return WaitFor([&] { return windows_.Focus() == window; }, 10s);
}

bool DesktopDriver::WaitUntilGone(::Window box) const {
  if (!WaitFor([&] { return !windows_.Viewable(box); })) return false;
  if (!WaitFor([&] { return windows_.Focus() != box; }, 10s)) return false;
  // A person's next click comes a moment after: nothing on the screen tells when a window
  // manager has finished with a closed window (mutter moves the focus a moment after the box
  // hides), so this wait is a pause, not a state.
  std::this_thread::sleep_for(200ms);
  return true;
}

void DesktopDriver::EnterMinutes(::Window clock, const std::string& minutes) {
  ChooseRow(clock, kCustomTimeRow);
  const ::Window dialog = WaitForWindowNamed(kQueryTitle);
  if (!WaitForFocus(dialog)) throw std::runtime_error("the dialog did not get the keyboard");
  input_.Type(minutes);
  input_.Key(XK_Return);
  if (!WaitUntilGone(dialog)) throw std::runtime_error("the dialog did not close");
}

int StackPosition(Display* display, ::Window window) {
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  for (;;) {
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return -1;
    if (children) XFree(children);
    if (parent == root) break;
    window = parent;
  }
  if (!XQueryTree(display, root, &root, &parent, &children, &count)) return -1;
  int position = -1;
  for (unsigned int i = 0; i < count; ++i)
    if (children[i] == window) position = static_cast<int>(i);
  if (children) XFree(children);
  return position;
}

}  // namespace e2e

/*
 * Works the clock by what the screen shows: captured pixels are cut into bands by MenuBands, and
 * band positions are turned back into pointer moves and clicks. The window found by Start or
 * WaitForClock goes to OpenMenu, and the menu from there to MarkedRow and ChooseRow. OpenMenu and
 * the window waits poll through WaitFor and return nothing when the time runs out. RunToEnd stands
 * apart: it uses no session, only a shell and two temporary files.
 */
#include "ClockDriver.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace e2e {

std::vector<MenuBand> MenuBands(const Image& menu) {
  if (menu.Width() < 8 || menu.Height() < 8) return {};  // not drawn, or gone as it was read
  const Rgb background = menu.At(menu.Width() / 2, menu.Height() - 4);
  const std::vector<bool> shape = menu.Shape(background);
  constexpr int edge = 3;  // the menu's own frame
  const int inner = menu.Width() - 2 * edge;
  std::vector<MenuBand> bands;
  bool inBand = false;
  for (int y = edge; y < menu.Height() - edge; ++y) {
    int marked = 0;
    for (int x = edge; x < menu.Width() - edge; ++x)
      if (shape[static_cast<std::size_t>(y * menu.Width() + x)]) ++marked;
    // Text leaves gaps, a separator hardly any: in a menu 206 pixels wide, inner is 200 and 180
    // marked pixels make a line.
    const bool line = marked >= inner * 9 / 10;
    if (marked == 0) {
      inBand = false;
      continue;
    }
    // A line touching text starts its own band. While bands is still empty inBand is false, so
    // back() is not reached.
    if (!inBand || bands.back().line != line) bands.push_back({y, y, line});
    bands.back().bottom = y;
    inBand = true;
  }
  return bands;
}

void ClockDriver::Launch(const std::vector<std::string>& argv,
                         const std::vector<std::string>& env) {
  // Growing the vector may move its elements, so a reference from Program() must not be kept
  // across another Launch.
  programs_.push_back(session_.Start(argv, env));
}

std::optional<::Window> ClockDriver::WaitForClock() {
  // The clock's window is named after its form; message boxes are titled Dorvane.
  ::Window window = 0;
  const bool shown = WaitFor([&] {
    const auto found = session_.ClientNamed("Form1");
    if (!found || !session_.Viewable(*found)) return false;
    window = *found;
    return true;
  });
  if (!shown) return std::nullopt;
  return window;
}

std::optional<::Window> ClockDriver::Start(const std::vector<std::string>& argv,
                                           const std::vector<std::string>& env) {
  Launch(argv, env);
  return WaitForClock();
}

bool ClockDriver::Shows(::Window clock, Rgb colour) const {
  return session_.Capture(session_.Geometry(clock)).Count(colour) >= 10;
}

bool ClockDriver::WaitUntilShows(::Window clock, Rgb colour) const {
  return WaitFor([&] { return Shows(clock, colour); });
}

bool ClockDriver::WaitForTick(::Window clock) const {
  const auto face = [&] { return session_.Capture(session_.Geometry(clock)).Shape(kClockFace); };
  const std::vector<bool> now = face();
  return WaitFor([&] { return face() != now; });
}

std::optional<::Window> ClockDriver::OpenMenu(::Window clock) {
  const Rect r = session_.Geometry(clock);
  session_.MoveTo(r.x + r.width / 2, r.y + r.height / 2);
  session_.Click(3);
  ::Window menu = 0;
  const bool open = WaitFor([&] {
    const auto popups = session_.Popups(session_.ClientsNamed("Form1"));
    if (popups.empty()) return false;
    menu = popups.back();
    // The count includes the separators, and the menu is measured and captured anew at each look
    // because it may still be drawing.
    return MenuBands(session_.Capture(session_.Geometry(menu))).size() == 16;
  });
  if (!open) return std::nullopt;
  return menu;
}

int ClockDriver::MarkedRow(::Window menu) const {
  const Image image = session_.Capture(session_.Geometry(menu));
  int row = -1, best = -1, darkestRow = -1;
  for (const MenuBand& band : MenuBands(image)) {
    if (band.line) continue;
    // Separators were skipped above, so the bands title, line, first preset give that preset row
    // 1, not 2.
    ++row;
    if (row < kFirstDurationRow || row > kCustomTimeRow) continue;  // rows with a mark column
    // The mark column: the left edge of the row, before the caption.
    int dark = 0;
    for (int y = band.top; y <= band.bottom; ++y)
      for (int x = 3; x < 22 && x < image.Width(); ++x) {
        const Rgb p = image.At(x, y);
        if (p.r + p.g + p.b < 200) ++dark;
      }
    // Starting from -1, best accepts the first duration row even with no dark pixels; on a tie the
    // upper row stays.
    if (dark > best) {
      best = dark;
      darkestRow = row;
    }
  }
  return darkestRow;
}

void ClockDriver::ChooseRow(::Window menu, int row) {
  const Rect r = session_.Geometry(menu);
  const auto bands = MenuBands(session_.Capture(r));
  int text = -1;
  for (const MenuBand& band : bands) {
    // The counter moves on text bands only, matching MarkedRow's numbering. A row that is not
    // there ends the loop without a click.
    if (!band.line && ++text == row) {
      session_.MoveTo(r.x + r.width / 2, r.y + band.Middle());
      session_.Click(1);
      WaitFor([&] { return !session_.Viewable(menu); });
      return;
    }
  }
}

std::optional<::Window> ClockDriver::WaitForWindowNamed(const std::string& title) {
  ::Window found = 0;
  const bool shown = WaitFor([&] {
    const auto window = session_.ClientNamed(title);
    if (!window || !session_.Viewable(*window)) return false;
    found = *window;
    return true;
  });
  if (!shown) return std::nullopt;
  const Rect r = session_.Geometry(found);
  session_.MoveTo(r.x + r.width / 2, r.y + r.height / 2);
  return found;
}

Finished RunToEnd(const std::vector<std::string>& argv) {
  // The process id keeps test processes running side by side off each other's files; later calls
  // in one process reuse the names.
  const std::string base =
      std::filesystem::temp_directory_path() / ("dorvane-run-" + std::to_string(getpid()));
  // The shell only sends the output to files; exec leaves the program's own exit status.
  std::vector<std::string> command = {
      "/bin/sh", "-c", "exec \"$0\" \"$@\" >'" + base + ".out' 2>'" + base + ".err'"};
  // The shell takes the first word after its script as $0 and the rest as $@, so the arguments
  // reach the program unsplit, spaces included.
  command.insert(command.end(), argv.begin(), argv.end());
  Process program(command, {"DISPLAY="});
  Finished finished;
  WaitFor([&] { return (finished.status = program.Poll()).has_value(); }, 10s);
  const auto read = [](const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    std::filesystem::remove(path);
    return text.str();
  };
  finished.out = read(base + ".out");
  finished.err = read(base + ".err");
  return finished;
}

}  // namespace e2e

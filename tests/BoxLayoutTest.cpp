// How the boxes are laid out: the custom-time dialog as each program builds it, fitted to its
// title and prompt, and the message box with and without its mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoxLayout.h"

namespace {

std::string Shown(const ui::Rect& r) {
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + " " + std::to_string(r.Width) +
         "x" + std::to_string(r.Height);
}
std::string Shown(const ui::Extent& e) {
  return std::to_string(e.Width) + "x" + std::to_string(e.Height);
}
std::vector<std::string> Shown(const ui::QueryLayout& l) {
  return {Shown(l.Dialog), Shown(l.Prompt), Shown(l.Edit), Shown(l.Ok), Shown(l.Cancel)};
}

// The Windows program's template, in dialog units, and the Linux program's at 96 DPI.
constexpr ui::QueryMetrics kWindows = ui::kWindowsQuery;
const ui::QueryMetrics kLinux = ui::LinuxQuery(96, ui::LinuxButton(96, 40, 17));

TEST(LayOutQuery, PromptOverTheEditOverTheButtonsCentredOrAtTheRight) {
  EXPECT_EQ(Shown(ui::LayOutQuery(kWindows)),
            (std::vector<std::string>{"180x75", "8,8 164x8", "8,21 164x12", "36,48 50x14",
                                      "94,48 50x14"}));
  EXPECT_EQ(Shown(ui::LayOutQuery(kLinux)),
            (std::vector<std::string>{"340x84", "10,10 320x0", "10,14 320x25", "160,49 80x25",
                                      "250,49 80x25"}));
}

TEST(FitQuery, WidensForTheTitleThenGrowsForThePromptsLinesAtTheNewWidth) {
  struct Case {
    const char* what;
    ui::QueryMetrics metrics;
    int titleNeeds, promptHeight;
    std::vector<std::string> expected;
    int promptMeasuredAt;
  } cases[] = {
      {"both fit: unchanged",
       kWindows,
       180,
       8,
       {"180x75", "8,8 164x8", "8,21 164x12", "36,48 50x14", "94,48 50x14"},
       164},
      {"a prompt shorter than its line keeps the line",
       kWindows,
       0,
       3,
       {"180x75", "8,8 164x8", "8,21 164x12", "36,48 50x14", "94,48 50x14"},
       164},
      // Centred buttons move by half the growth, rounded down; the prompt wraps at the new width.
      {"a long title widens, centred buttons by half",
       kWindows,
       191,
       8,
       {"191x75", "8,8 175x8", "8,21 175x12", "41,48 50x14", "99,48 50x14"},
       175},
      {"a long title widens, buttons at the right by all of it",
       kLinux,
       401,
       0,
       {"401x84", "10,10 381x0", "10,14 381x25", "221,49 80x25", "311,49 80x25"},
       381},
      {"two lines of prompt move everything under them down",
       kLinux,
       0,
       34,
       {"340x118", "10,10 320x34", "10,48 320x25", "160,83 80x25", "250,83 80x25"},
       320},
      {"both at once",
       kWindows,
       200,
       24,
       {"200x91", "8,8 184x24", "8,37 184x12", "46,64 50x14", "104,64 50x14"},
       184},
  };
  for (const Case& c : cases) {
    int measuredAt = -1;
    const ui::QueryLayout fitted = ui::FitQuery(
        ui::LayOutQuery(c.metrics), c.metrics.ButtonsCentred, c.titleNeeds, [&](int width) {
          measuredAt = width;
          return c.promptHeight;
        });
    EXPECT_EQ(Shown(fitted), c.expected) << c.what;
    EXPECT_EQ(measuredAt, c.promptMeasuredAt) << c.what;
  }
}

TEST(LayOutMessage, TextBesideItsMarkAndTheButtonCentredUnder) {
  const ui::MessageMetrics metrics{10, {80, 25}, 32};
  struct Case {
    const char* what;
    ui::Extent text;
    bool marked;
    std::vector<std::string> expected;  // the box, the mark, the text, OK
  } cases[] = {
      {"plain text", {200, 51}, false, {"240x106", "0,0 0x0", "20,10 200x51", "80,71 80x25"}},
      {"beside a mark shorter than the text",
       {200, 51},
       true,
       {"272x106", "10,19 32x32", "52,10 200x51", "96,71 80x25"}},
      // An odd difference puts the extra pixel below.
      {"a one-line error beside a taller mark",
       {100, 17},
       true,
       {"172x87", "10,10 32x32", "52,17 100x17", "46,52 80x25"}},
      {"short text: as wide as the button and its margins",
       {30, 17},
       false,
       {"120x72", "0,0 0x0", "20,10 30x17", "20,37 80x25"}},
  };
  for (const Case& c : cases) {
    const ui::MessageLayout layout = ui::LayOutMessage(metrics, c.text, c.marked);
    EXPECT_EQ((std::vector<std::string>{Shown(layout.Box), Shown(layout.Mark), Shown(layout.Text),
                                        Shown(layout.Ok)}),
              c.expected)
        << c.what;
  }
}

TEST(ButtonExtent, TheUsualSizeOrWhatTheCaptionAndFontNeed) {
  const struct {
    int widest, lineHeight;
    ui::Extent expected;
  } cases[] = {
      {40, 17, {80, 25}},  // fits the usual size
      {61, 17, {81, 25}},  // the caption with its room
      {40, 18, {80, 26}},  // the line with its padding
      {60, 17, {80, 25}},  // exactly the usual
  };
  for (const auto& c : cases)
    EXPECT_EQ(Shown(ui::ButtonExtent({80, 25}, c.widest, 20, c.lineHeight, 8)), Shown(c.expected))
        << c.widest << " " << c.lineHeight;
}

TEST(LinuxBoxes, ScaleWithTheDisplaysDensityAndGrowWithItsFont) {
  EXPECT_EQ(Shown(ui::LinuxButton(96, 40, 17)), "80x25");
  EXPECT_EQ(Shown(ui::LinuxButton(144, 40, 17)), "120x38");  // 37.5, a half up
  EXPECT_EQ(Shown(ui::LinuxButton(96, 75, 20)), "95x28");
  EXPECT_EQ(Shown(ui::LayOutQuery(ui::LinuxQuery(144, {120, 38}))),
            (std::vector<std::string>{"510x127", "15,15 480x0", "15,21 480x38", "240,74 120x38",
                                      "375,74 120x38"}));
  EXPECT_EQ(ui::LinuxQueryTitleNeeds(144, 100), 280);
  const ui::MessageMetrics message = ui::LinuxMessage(144, {120, 38});
  EXPECT_EQ(message.Margin, 15);
  EXPECT_EQ(message.MarkSize, 48);
  EXPECT_EQ(Shown(message.Button), "120x38");
}

TEST(WindowsBoxes, TheQueryIsWideEnoughForItsTitleTheTitleBarsButtonsAndFrame) {
  const struct {
    int dpi, title;
    ui::TitleBar bar;
    int needs;
  } cases[] = {
      {96, 200, {16, 36, 3}, 200 + 16 + 72 + 12 + 16},
      {96, 0, {}, 16},
      {144, 200, {24, 54, 4}, 200 + 24 + 108 + 16 + 24},
      {120, 100, {20, 45, 4}, 100 + 20 + 90 + 16 + 20},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ui::WindowsQueryTitleNeeds(c.dpi, c.title, c.bar), c.needs)
        << c.dpi << " " << c.title;
}

TEST(ShownAsItIs, EveryAtSignDoubled) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"", ""}, {"5 Minutes", "5 Minutes"}, {"@", "@@"}, {"a@b@@c", "a@@b@@@@c"}, {"x@", "x@@"}};
  for (const auto& c : cases) EXPECT_EQ(ui::ShownAsItIs(c.text), c.shown) << c.text;
}

}  // namespace

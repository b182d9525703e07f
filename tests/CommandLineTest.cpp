// The program started with words after its name, on the fake desktop.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Dorvane.h"
#include "HeadlessBackend.h"
#include "Unit1.h"

namespace {
struct StartCase {
  std::string word;
  std::string markedRow;      // the menu row with the mark once the window shows
  std::string customCaption;  // the custom row's caption
  std::string firstTick;      // the label after the first second
  bool warns;
};

TEST(CommandLine, ANumberStartsThatCountdownAsIfChosenInTheMenu) {
  const std::vector<StartCase> cases = {
      {"25", "Customtime1", "Custom time (25)", "24:59", false},
      {"$1E", "N301", "Custom time", "29:59", false},
      {"5", "N51", "Custom time", "4:59", false},
      {"0", "Customtime1", "Custom time (0)", "0:1", true},
      {"-5", "Customtime1", "Custom time (-5)", "5:1", true},
  };
  headless::Desktop& desktop = headless::TheDesktop();
  for (const StartCase& c : cases) {
    desktop.Reset();
    std::string marked, caption, firstTick;
    desktop.script.push_back([&] {
      for (TMenuItem* item : Form1->PopupMenu1->Items->Items())
        if (item->RadioItem() && item->Checked()) marked += item->Name;
      caption = Form1->Customtime1->Caption();
      desktop.Advance(1000);
      firstTick = desktop.At(desktop.LabelOf(desktop.FirstForm())).label.Caption;
      Form1->Close();
    });
    EXPECT_EQ(RunDorvane({"dorvane", c.word}), 0) << c.word;
    EXPECT_EQ(marked, c.markedRow) << c.word;
    EXPECT_EQ(caption, c.customCaption) << c.word;
    EXPECT_EQ(firstTick, c.firstTick) << c.word;
    ASSERT_EQ(desktop.messages.size(), c.warns ? 1u : 0u) << c.word;
    if (c.warns) {
      EXPECT_EQ(desktop.messages[0].text, "You should input a >0Countdown minutes!");
      EXPECT_EQ(desktop.messages[0].title, "Dorvane");
    }
  }
}

TEST(CommandLine, HelpVersionAndRefusalsAnswerWithoutAWindow) {
  struct Case {
    std::vector<std::string> words;
    std::string informed, refused;  // first lines
    int status;
  };
  const std::vector<Case> cases = {
      {{"--help"}, "Usage: dorvane [MINUTES]", "", 0},
      {{"--version"}, "Dorvane 1.3", "", 0},
      {{"--bogus"}, "", "dorvane: unknown option '--bogus'", 2},
      {{"abc"}, "", "dorvane: not a number of minutes: 'abc'", 2},
      {{"25", "30"}, "", "dorvane: only one number of minutes, not also '30'", 2},
  };
  headless::Desktop& desktop = headless::TheDesktop();
  for (const Case& c : cases) {
    desktop.Reset();
    std::string informed, refused;
    const auto firstLine = [](std::string& into) {
      return [&into](const std::string& text) { into += text.substr(0, text.find('\n')); };
    };
    std::vector<std::string> arguments = {"/usr/bin/dorvane"};
    arguments.insert(arguments.end(), c.words.begin(), c.words.end());
    EXPECT_EQ(RunDorvane(arguments, {firstLine(informed), firstLine(refused)}), c.status);
    EXPECT_EQ(informed, c.informed);
    EXPECT_EQ(refused, c.refused);
    EXPECT_EQ(desktop.FirstForm(), nullptr) << "no window";
    EXPECT_TRUE(desktop.messages.empty());
  }
}

TEST(CommandLine, AnInstalledLowerCaseProgramStillTitlesItsBoxesDorvane) {
  headless::Desktop& desktop = headless::TheDesktop();
  desktop.Reset();
  desktop.executablePath = "/usr/bin/dorvane";
  desktop.script.push_back([&] { EXPECT_EQ(Application->Title(), "Dorvane"); });
  RunDorvane({"dorvane", "0"});
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].title, "Dorvane");
}
}  // namespace

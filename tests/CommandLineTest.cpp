// The program started with words after its name, on the fake desktop.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CommandLineCases.h"
#include "Dorvane.h"
#include "HeadlessBackend.h"
#include "Unit1.h"

namespace {
using cases::kAnswerCases;
using cases::kStartCases;

TEST(CommandLine, ANumberStartsThatCountdownAsIfChosenInTheMenu) {
  headless::FakeDesktop& desktop = headless::TheFakeDesktop();
  for (const cases::StartCase& c : kStartCases) {
    desktop.Reset();
    int marked = -1;
    std::string caption, firstTick;
    desktop.script.push_back([&] {
      const auto items = Form1->PopupMenu1->Items->Items();
      for (std::size_t row = 0; row < items.size(); ++row)
        if (items[row]->RadioItem() && items[row]->Checked()) marked = static_cast<int>(row);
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
  headless::FakeDesktop& desktop = headless::TheFakeDesktop();
  for (const cases::AnswerCase& c : kAnswerCases) {
    const std::string shown = testing::PrintToString(c.words);
    desktop.Reset();
    std::string informed, refused;
    const auto record = [](std::string& into) {
      return [&into](const std::string& text) { into += text; };
    };
    std::vector<std::string> arguments = {"/usr/bin/dorvane"};
    arguments.insert(arguments.end(), c.words.begin(), c.words.end());
    EXPECT_EQ(RunDorvane(arguments, {record(informed), record(refused)}), c.status) << shown;
    const std::string& answer = c.status == 0 ? informed : refused;
    EXPECT_EQ(answer.substr(0, answer.find('\n')), cases::Named(c.firstLine, "dorvane")) << shown;
    EXPECT_EQ(c.status == 0 ? refused : informed, "") << shown;
    if (c.status != 0) {
      EXPECT_NE(refused.find("\n" + cases::Named(cases::kUsageAfterRefusal, "dorvane")),
                std::string::npos)
          << shown;
    }
    EXPECT_EQ(desktop.FirstForm(), nullptr) << "no window";
    EXPECT_TRUE(desktop.messages.empty());
  }
}

TEST(CommandLine, AnInstalledLowerCaseProgramStillTitlesItsBoxesDorvane) {
  headless::FakeDesktop& desktop = headless::TheFakeDesktop();
  desktop.Reset();
  desktop.executablePath = "/usr/bin/dorvane";
  desktop.script.push_back([&] { EXPECT_EQ(Application->Title(), "Dorvane"); });
  RunDorvane({"dorvane", "0"});
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].title, "Dorvane");
}
}  // namespace

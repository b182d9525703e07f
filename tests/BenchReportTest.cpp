// The bench's statistics, targets and tables, on a few made-up figures.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchReport.h"

namespace {
using bench::Figure;

// Stands for a figure that was not measured, both as input and as expected result.
constexpr auto kNone = std::nullopt;

struct MedianCase {
  std::vector<Figure> figures;
  Figure median;
};

// Unmeasured figures are left out before the middle is sought: {kNone, 5, 1} leaves 1 and 5, whose
// lower is 1. An even count takes the lower middle, not the mean, so {4, 1, 3, 2} gives 2 and not
// 2.5.
TEST(BenchStatistics, MedianIsTheMiddleOfWhatWasMeasuredAndTheLowerOfTwo) {
  const MedianCase cases[] = {
      {{3, 1, 2}, 2}, {{4, 1, 3, 2}, 2}, {{kNone, 5, 1}, 1}, {{kNone, kNone}, kNone}, {{}, kNone},
  };
  for (const MedianCase& c : cases) EXPECT_EQ(bench::Median(c.figures), c.median);
}

TEST(BenchStatistics, RatioNeedsBothFiguresAboveZero) {
  EXPECT_EQ(bench::Ratio(3, 2), 1.5);
  // A zero or a missing figure on either side, or a negative one, must give no ratio instead of an
  // infinite or misleading number.
  for (auto [a, b] :
       std::vector<std::pair<Figure, Figure>>{{0, 2}, {3, 0}, {-1, 2}, {kNone, 2}, {3, kNone}}) {
    EXPECT_EQ(bench::Ratio(a, b), kNone) << bench::Format(a, 0) << " / " << bench::Format(b, 0);
  }
}

struct TickCase {
  std::vector<double> timesMs;
  std::string summary;
};

TEST(BenchStatistics, TickErrorIsEachOffsetFromTheMedianPhaseAndDriftTheLastLessTheFirst) {
  // In the second case the ticks stray 0, 2, 4, 6 and 8 ms from whole seconds. The median phase is
  // 4, so the largest error is 4.0 and the drift 8 - 0. Two ticks are too few to judge, and a
  // program that redraws at another pace gets its own reason instead of an error figure.
  const TickCase cases[] = {
      {{0, 1000, 2000}, "3 ticks, max 0.0, drift +0.0"},
      {{0, 1002, 2004, 3006, 4008}, "5 ticks, max 4.0, drift +8.0"},
      // A late first tick sets no phase: it alone is off.
      {{50, 1000, 2000, 3000, 4000}, "5 ticks, max 50.0, drift -50.0"},
      // 900 ms apart is still once a second; an offset rounds to the nearest whole second.
      {{0, 900, 1800}, "3 ticks, max 100.0, drift -200.0"},
      {{0, 1000}, "n/a (no ticks)"},
      {{0, 100, 200, 300}, "n/a (redraws many times a second)"},
      {{0, 2000, 4000, 6000}, "n/a (redraws every 2000 ms)"},
  };
  for (const TickCase& c : cases) {
    EXPECT_EQ(bench::Format(bench::AnalyseTicks(c.timesMs)), c.summary);
  }
  // A point's time counts from the first tick, (1000 - 50) / 1000 = 0.95 s, but its error counts
  // from the median phase, which the two punctual ticks set.
  const auto points = bench::AnalyseTicks({50, 1000, 2000}).points;
  ASSERT_EQ(points.size(), 3u);
  EXPECT_DOUBLE_EQ(points[1].seconds, 0.95);
  EXPECT_DOUBLE_EQ(points[0].errorMs, 50);
  EXPECT_DOUBLE_EQ(points[2].errorMs, 0);
}

// The figure is rounded to the table's two decimals before it is compared, so a row can never show
// 1.20 against 1.2 and still read as not met.
TEST(BenchStatistics, ATargetIsMetAtItsLimitAsTheTableShowsIt) {
  using bench::Verdict;
  EXPECT_EQ(bench::Judge(1.2, 1.2), Verdict::kMet);
  EXPECT_EQ(bench::Judge(1.204, 1.2), Verdict::kMet);  // shown as 1.20
  EXPECT_EQ(bench::Judge(1.21, 1.2), Verdict::kNotMet);
  EXPECT_EQ(bench::Judge(62, 61), Verdict::kNotMet);
  EXPECT_EQ(bench::Judge(kNone, 1.2), Verdict::kNotMeasured);
}

// Two desktops as bench/run.sh records them: the clock's start-up 27 ms against the floor's 25
// and the fastest peer's 100 (gtimer's one failed start leaves it without a figure).
const char* const kRaw = R"(# made up
run date 2026-01-01 00:00 UTC
run cores 2
run system Linux 6.1
run runs 3
run pairs 3
run tick-seconds 60
run load-before 0.1 0.2 0.3
run load-after 0.4 0.5 0.6
program openbox Dorvane clock Dorvane
program openbox floor floor floor
program openbox gtimer peer gtimer
program openbox kteatime peer kteatime counting
measure openbox Dorvane startup-ms 27
measure openbox Dorvane startup-ms 30
measure openbox Dorvane startup-ms 26
measure openbox Dorvane pss-kib 2662
measure openbox Dorvane dirty-kib 1946
measure openbox Dorvane pss-parts-kib 584 983 880 164
measure openbox Dorvane pss-used-kib 2560
measure openbox Dorvane pss-used-parts-kib 300 1200 880 180
measure openbox Dorvane cpu-ms 15
measure openbox Dorvane wakeups 62
measure openbox Dorvane ticks-idle 0 1000 2000
measure openbox floor startup-ms 25
measure openbox floor startup-ms 24
measure openbox floor startup-ms 26
measure openbox floor pss-kib 1638
measure openbox floor pss-used-kib 1600
measure openbox gtimer startup-ms 20
measure openbox gtimer startup-ms n/a
measure openbox kteatime startup-ms 100
program wine Dorvane.exe clock Dorvane.exe
program wine raised raised-floor Win32 window raised each second
measure wine Dorvane.exe alone-wakeups 110
measure wine raised alone-wakeups 100
measure wine Dorvane.exe alone-wakeups 90
measure wine raised alone-wakeups 100
measure wine Dorvane.exe alone-wakeups 100
measure wine raised alone-wakeups 0
measure wine Dorvane.exe alone-cpu-ms 130
measure wine raised alone-cpu-ms 100
)";

// An exception from ParseRaw passes through to the caller, which the malformed-record test relies
// on.
bench::Run Parsed(const std::string& raw) {
  std::istringstream stream(raw);
  return bench::ParseRaw(stream);
}

TEST(BenchReport, RowShowsMediansRatiosToTheFloorAndTickErrors) {
  const bench::Run run = Parsed(kRaw);
  ASSERT_EQ(run.programs.size(), 6u);
  EXPECT_EQ(bench::TableRow(run, run.programs[0]),
            "| Dorvane | openbox | 27.0 | 1.08 | 2.6 | 1.63 | 2.5 | 1.60 | 1.9 | 15 | 62 | "
            "3 ticks, max 0.0, drift +0.0 | n/a (no ticks) |");
  EXPECT_EQ(
      bench::TableRow(run, run.programs[2]),
      "| gtimer | openbox | n/a | n/a | n/a | n/a | n/a | n/a | n/a | n/a | n/a | n/a (no ticks) | "
      "n/a (no ticks) |");
}

TEST(BenchReport, TargetsAreJudgedForTheClockOfEachDesktop) {
  const bench::Run run = Parsed(kRaw);
  using bench::Measure;
  EXPECT_EQ(bench::Measured(run, "openbox", Measure::kStartupOverFastestPeer), 0.27);
  // Pairs whose floor's figure is zero have no ratio: the median is of 1.1 and 0.9.
  EXPECT_EQ(bench::Measured(run, "wine", Measure::kAloneWakeupsOverRaisedFloor), 0.9);
  EXPECT_EQ(bench::Measured(run, "mutter", Measure::kStartupOverFloor), kNone);

  const std::string report = bench::Report(run);
  for (const char* row : {
           "| openbox | start-up × the floor | 1.08 | 1.2 | met |",
           "| openbox | PSS × the floor | 1.63 | 1.3 | NOT met |",
           "| openbox | PSS after use × the floor | 1.60 | 1.5 | NOT met |",
           "| openbox | wake-ups over 60 s (60 wanted) | 62 | 61 | NOT met |",
           "| wine | start-up × the window raised each second | n/a | 1.2 | n/a |",
           "| wine | CPU × the window raised each second, each alone (median of 3 pairs) | 1.30 "
           "| 1.1 | NOT met |",
           "| 2 | 90 | 100 | 0.90 | n/a | n/a | n/a |",
           "| Dorvane | openbox | after 5 s | 0.57 | 0.96 | 0.86 | 0.16 |",
           "| Dorvane | openbox | after use | 0.29 | 1.17 | 0.86 | 0.18 |",
       }) {
    EXPECT_NE(report.find(row), std::string::npos) << row << "\n" << report;
  }
}

TEST(BenchReport, ARecordItCannotReadNamesItsLine) {
  for (const char* line :
       {"measure openbox nobody wakeups 60", "measure openbox Dorvane sleeps 1",
        "measure openbox Dorvane wakeups 60 61", "measure openbox Dorvane wakeups sixty",
        "measure openbox Dorvane pss-used-parts-kib 1 2 3", "program openbox x boss Some One",
        "bogus"}) {
    const std::string raw = std::string("program openbox Dorvane clock Dorvane\n") + line + "\n";
    EXPECT_THROW(
        {
          try {
            Parsed(raw);
          } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos) << error.what();
            throw;
          }
        },
        std::runtime_error)
        << line;
  }
}

}  // namespace

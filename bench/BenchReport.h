// The bench's figures: read from the raw measurements bench/run.sh collects, reduced to medians,
// ratios, tick errors and verdicts against the targets, and written as docs/benchmarks.md's tables.
// Plain functions without I/O, so that the tests run them on a few lines of made-up figures.
//
// The raw format, one record a line (blank lines and lines starting with '#' are skipped):
//   run KEY TEXT...                      a fact about the run (date, cores, system, wine, runs,
//                                        pairs, tick-seconds, load-before, load-after)
//   program DESKTOP ID ROLE NAME...      a program measured on a desktop, in the tables' order;
//                                        ROLE is clock, floor, raised-floor or peer
//   measure DESKTOP ID MEASURE VALUE...  one figure ("n/a" when none was seen):
//     startup-ms          one per run
//     pss-kib, dirty-kib  5 s after the start
//     pss-parts-kib       four: its program file, the heap, libraries and fonts, the rest
//     pss-used-kib, pss-used-parts-kib   the same after use: the clock's menu and boxes opened
//                         and closed, then a few ticks (the floor, unused, measured beside it)
//     cpu-ms, wakeups     over 60 s side by side
//     ticks-idle, ticks-busy   every tick's time (ms), any number of them
//     alone-cpu-ms, alone-wakeups   one per pair of turns alone (the Windows clock and its floor)
#pragma once

#include <istream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

using Figure = std::optional<double>;  // empty: not measured ("n/a")

// The middle of the figures measured, ignoring those missing; of two middles, the lower.
Figure Median(const std::vector<Figure>& figures);
// a over b when both are above zero.
Figure Ratio(Figure a, Figure b);
// "n/a" or the figure with that many decimals.
std::string Format(Figure figure, int decimals);

struct TickPoint {
  double seconds;  // into the run
  double errorMs;
};
// Each tick's offset is its distance from the first tick + N s; the phase is the offsets' median
// (a late first tick sets no phase), each tick's error its offset from the phase, the drift the
// last offset less the first.
struct TickErrors {
  std::string notApplicable;  // why there is no tick error; empty when there is one
  int ticks = 0;
  double maxMs = 0;
  double driftMs = 0;
  std::vector<TickPoint> points;
};
TickErrors AnalyseTicks(const std::vector<double>& timesMs);
std::string Format(const TickErrors& errors);

enum class Role { kClock, kFloor, kRaisedFloor, kPeer };

struct Program {
  std::string desktop;
  std::string id;
  std::string name;
  Role role = Role::kPeer;
  std::vector<Figure> startupMs;
  Figure pssKib, dirtyKib, cpuMs, wakeups;
  std::vector<Figure> pssPartsKib;
  Figure pssUsedKib;  // after use
  std::vector<Figure> pssUsedPartsKib;
  std::vector<double> ticksIdle, ticksBusy;
  std::vector<Figure> aloneCpuMs, aloneWakeups;
};

struct Run {
  std::map<std::string, std::string> facts;
  std::vector<Program> programs;
};

// Throws std::runtime_error naming the line for a record it cannot read.
Run ParseRaw(std::istream& raw);

// The start-up figure: the median of the runs, none if any run showed no window.
Figure Startup(const Program& program);

// What a target limits, for the clock of a desktop.
enum class Measure {
  kStartupOverFloor,
  kStartupOverFastestPeer,
  kPssOverFloor,
  kPssAfterUseOverFloor,
  kWakeups,
  kStartupOverRaisedFloor,
  kAloneWakeupsOverRaisedFloor,  // median of the pairs' ratios
  kAloneCpuOverRaisedFloor,
};
struct Target {
  std::string_view desktop;
  Measure measure;
  double limit;  // at most
};
extern const std::vector<Target> kTargets;

enum class Verdict { kNotMeasured, kMet, kNotMet };
// Judged on the figure as the table shows it (two decimals).
Verdict Judge(Figure figure, double limit);

Figure Measured(const Run& run, std::string_view desktop, Measure measure);

std::string TableRow(const Run& run, const Program& program);
std::string Report(const Run& run);

}  // namespace bench

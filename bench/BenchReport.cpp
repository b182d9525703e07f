/*
 * Turns a plain text log of raw benchmark figures into a Markdown report. ParseRaw reads the log
 * line by line into a Run, where a program's line must come before the measures that refer to it,
 * and Report then builds its text from that Run without changing it. Ratios, medians and verdicts
 * are worked out only while the tables are written. A figure that is missing stays an empty Figure
 * through MiB, Ratio and Median, and becomes "n/a" in Format. Malformed lines end the parsing with
 * an exception that gives the line's number, and a required fact that is absent ends the report.
 */
#include "BenchReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <sstream>
#include <stdexcept>

namespace bench {

// The limits the clock is held to, on each desktop it is measured on.
const std::vector<Target> kTargets = {
    {"openbox", Measure::kStartupOverFloor, 1.2},
    {"openbox", Measure::kStartupOverFastestPeer, 0.5},
    {"openbox", Measure::kPssOverFloor, 1.3},
    {"openbox", Measure::kPssAfterUseOverFloor, 1.5},
    {"openbox", Measure::kWakeups, 61},
    {"mutter", Measure::kStartupOverFloor, 1.2},
    {"mutter", Measure::kStartupOverFastestPeer, 0.5},
    {"mutter", Measure::kPssOverFloor, 1.3},
    {"mutter", Measure::kPssAfterUseOverFloor, 1.5},
    {"mutter", Measure::kWakeups, 61},
    // Under Wine the clock must put itself on top each second: it is held to a floor that does too.
    {"wine", Measure::kStartupOverRaisedFloor, 1.2},
    {"wine", Measure::kAloneWakeupsOverRaisedFloor, 1.1},
    {"wine", Measure::kAloneCpuOverRaisedFloor, 1.1},
};

namespace {

// With an even count this takes the lower of the two middle values, so the result is always a
// value that was measured: 1, 2, 3, 10 gives index (4 - 1) / 2 = 1, which is 2. The list must not
// be empty, as size() - 1 would wrap round; callers check that first.
double LowerMedian(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[(values.size() - 1) / 2];
}

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// "%g" drops trailing zeros, so a ratio prints as "1.2" and a count as "61" without a choice of
// decimals.
std::string Limit(double limit) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", limit);
  return text;
}

// An absent figure stays absent, so that it prints as "n/a" and not as 0.
Figure MiB(Figure kib) {
  if (!kib) return std::nullopt;
  return *kib / 1024;
}

// A pair's figure; none where a turn was not recorded.
Figure At(const std::vector<Figure>& figures, std::size_t pair) {
  // The callers count up to the longest list of a pair, so an index past the end of a shorter one
  // is expected here.
  return pair < figures.size() ? figures[pair] : std::nullopt;
}

// A table's row, without its line's end.
std::string Row(std::initializer_list<std::string> cells) {
  std::string row = "|";
  for (const std::string& cell : cells) {
    row += ' ';
    row += cell;
    row += " |";
  }
  return row;
}

// The first match in the order of the raw file wins, and nullptr means the desktop has no program
// in that role. The pointer leads into run.programs, so it holds only while that vector is left
// unchanged.
const Program* Find(const Run& run, std::string_view desktop, Role role) {
  for (const Program& program : run.programs) {
    if (program.desktop == desktop && program.role == role) return &program;
  }
  return nullptr;
}

// Lets a desktop without the wanted program pass as a missing figure, so callers need no null
// check of their own.
Figure StartupOf(const Program* program) {
  return program ? Startup(*program) : std::nullopt;
}

// Peers without a start-up figure are passed over; the result is empty only if no peer on the
// desktop has one.
Figure FastestPeer(const Run& run, std::string_view desktop) {
  Figure fastest;
  for (const Program& program : run.programs) {
    if (program.desktop != desktop || program.role != Role::kPeer) continue;
    const Figure startup = Startup(program);
    if (startup && (!fastest || *startup < *fastest)) fastest = startup;
  }
  return fastest;
}

// The median of the pairs' ratios of the clock's figure over the raised floor's.
Figure AloneRatio(const Run& run, std::string_view desktop, std::vector<Figure> Program::*figures) {
  const Program* clock = Find(run, desktop, Role::kClock);
  const Program* floor = Find(run, desktop, Role::kRaisedFloor);
  if (!clock || !floor) return std::nullopt;
  // Each pair is divided first and the median taken of the quotients, which differs from dividing
  // two medians: 10, 30, 20 over 10, 10, 20 gives 1, 3, 1 and so 1, while the medians would give
  // 20 / 10 = 2. Both turns of a pair thus stay compared with each other.
  std::vector<Figure> ratios;
  const auto pairs = std::max((clock->*figures).size(), (floor->*figures).size());
  for (std::size_t pair = 0; pair < pairs; ++pair) {
    // A pair with one side missing gives an empty ratio, which Median leaves out.
    ratios.push_back(Ratio(At(clock->*figures, pair), At(floor->*figures, pair)));
  }
  return Median(ratios);
}

// "n/a" is the one word for an absent figure; everything else must be a finite number from its
// first character to its last.
Figure ParseFigure(const std::string& word) {
  if (word == "n/a") return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(word.c_str(), &end);
  // strtod stops at the first character it cannot use, so "12ms" leaves end at the "m" and is
  // refused. An empty word would pass that test with the value 0, and strtod also accepts "inf"
  // and "nan", so both need checks of their own.
  if (word.empty() || *end != '\0' || !std::isfinite(value)) {
    throw std::invalid_argument("not a figure: \"" + word + "\"");
  }
  return value;
}

// Throws invalid_argument, as the other parsers here do, because that is the type ParseRaw catches
// to add the line's number.
Role ParseRole(const std::string& word) {
  if (word == "clock") return Role::kClock;
  if (word == "floor") return Role::kFloor;
  if (word == "raised-floor") return Role::kRaisedFloor;
  if (word == "peer") return Role::kPeer;
  throw std::invalid_argument("no such role: \"" + word + "\"");
}

// Takes everything up to the line's end with its inner spaces, so names and facts may have several
// words. With nothing left it returns an empty string, which the caller must judge.
std::string Rest(std::istringstream& words) {
  std::string rest;
  std::getline(words >> std::ws, rest);
  return rest;
}

// The figures are all parsed before the measure's name is looked at. Start-up and the "alone"
// measures are appended, one line for each turn; the others are overwritten, so a repeated line
// replaces the earlier one.
void ParseMeasure(Program& program, const std::string& measure, std::istringstream& words) {
  std::vector<Figure> figures;
  for (std::string word; words >> word;) figures.push_back(ParseFigure(word));
  // "n/a" counts as one figure here, so a failed turn can be recorded and still keep its place in
  // the list.
  const auto one = [&]() -> Figure {
    if (figures.size() != 1) throw std::invalid_argument(measure + " takes one figure");
    return figures.front();
  };
  // Tick times are stored as plain numbers, and AnalyseTicks works on the gaps between neighbours,
  // so "n/a" is refused. An empty list is accepted.
  const auto times = [&] {
    std::vector<double> values;
    for (const Figure& figure : figures) {
      if (!figure) throw std::invalid_argument(measure + " takes times only");
      values.push_back(*figure);
    }
    return values;
  };
  if (measure == "startup-ms") {
    program.startupMs.push_back(one());
  } else if (measure == "pss-kib") {
    program.pssKib = one();
  } else if (measure == "dirty-kib") {
    program.dirtyKib = one();
  } else if (measure == "pss-parts-kib" || measure == "pss-used-parts-kib") {
    // The order matters: PartsTable prints the four by position, as program file, heap, libraries
    // and fonts, and the rest.
    if (figures.size() != 4) throw std::invalid_argument(measure + " takes four figures");
    (measure == "pss-parts-kib" ? program.pssPartsKib : program.pssUsedPartsKib) = figures;
  } else if (measure == "pss-used-kib") {
    program.pssUsedKib = one();
  } else if (measure == "cpu-ms") {
    program.cpuMs = one();
  } else if (measure == "wakeups") {
    program.wakeups = one();
  } else if (measure == "ticks-idle") {
    program.ticksIdle = times();
  } else if (measure == "ticks-busy") {
    program.ticksBusy = times();
  } else if (measure == "alone-cpu-ms") {
    // Clock and floor are paired by position in these lists, so a turn without a result needs its
    // own "n/a" line; leaving it out would shift all later pairs.
    program.aloneCpuMs.push_back(one());
  } else if (measure == "alone-wakeups") {
    program.aloneWakeups.push_back(one());
  } else {
    throw std::invalid_argument("no such measure: \"" + measure + "\"");
  }
}

void ParseLine(Run& run, const std::string& line) {
  std::istringstream words(line);
  std::string kind;
  // Blank lines and lines whose first word begins with "#" are skipped.
  if (!(words >> kind) || kind.front() == '#') return;
  if (kind == "run") {
    std::string key;
    if (!(words >> key)) throw std::invalid_argument("a fact without a name");
    run.facts[key] = Rest(words);
    return;
  }
  std::string desktop, id, word;
  // After the kind come the desktop, the program's id, and then a role for "program" or a
  // measure's name for "measure".
  if (!(words >> desktop >> id >> word)) throw std::invalid_argument("too few words");
  if (kind == "program") {
    Program program;
    program.desktop = desktop;
    program.id = id;
    program.role = ParseRole(word);
    program.name = Rest(words);
    if (program.name.empty()) throw std::invalid_argument("a program without a name");
    run.programs.push_back(std::move(program));
  } else if (kind == "measure") {
    // A program is known by desktop and id together, so the same id may be used on several
    // desktops.
    const auto found = std::find_if(run.programs.begin(), run.programs.end(),
                                    [&](auto& p) { return p.desktop == desktop && p.id == id; });
    if (found == run.programs.end()) {
      throw std::invalid_argument("no program " + id + " on " + desktop);
    }
    ParseMeasure(*found, word, words);
  } else {
    throw std::invalid_argument("no such record: \"" + kind + "\"");
  }
}

// For facts the report cannot do without. Optional ones, "wine" and "pairs", are looked up
// directly with contains() instead.
std::string Fact(const Run& run, const std::string& key) {
  const auto found = run.facts.find(key);
  if (found == run.facts.end())
    throw std::runtime_error("the raw figures lack \"run " + key + "\"");
  return found->second;
}

// Keeps the order in which the desktops first appear in the raw file, which becomes the order of
// the report's rows and sections.
std::vector<std::string> Desktops(const Run& run) {
  std::vector<std::string> desktops;
  for (const Program& program : run.programs) {
    if (std::find(desktops.begin(), desktops.end(), program.desktop) == desktops.end()) {
      desktops.push_back(program.desktop);
    }
  }
  return desktops;
}

std::string Describe(Measure measure, const std::string& pairs) {
  switch (measure) {
    case Measure::kStartupOverFloor:
      return "start-up × the floor";
    case Measure::kStartupOverFastestPeer:
      return "start-up × the fastest peer";
    case Measure::kPssOverFloor:
      return "PSS × the floor";
    case Measure::kPssAfterUseOverFloor:
      return "PSS after use × the floor";
    case Measure::kWakeups:
      return "wake-ups over 60 s (60 wanted)";
    case Measure::kStartupOverRaisedFloor:
      return "start-up × the window raised each second";
    case Measure::kAloneWakeupsOverRaisedFloor:
      return "wake-ups × the window raised each second, each alone (median of " + pairs + " pairs)";
    case Measure::kAloneCpuOverRaisedFloor:
      return "CPU × the window raised each second, each alone (median of " + pairs + " pairs)";
  }
  // The switch has no default, so a compiler that checks enum switches can point out a forgotten
  // case; this throw catches it at run time.
  throw std::logic_error("a measure without a description");
}

std::string Describe(Verdict verdict) {
  switch (verdict) {
    case Verdict::kNotMeasured:
      return "n/a";
    case Verdict::kMet:
      return "met";
    case Verdict::kNotMet:
      return "NOT met";
  }
  throw std::logic_error("a verdict without a description");
}

// The header, the separator and the cells in TableRow must agree: thirteen columns in the same
// order. A column added in one place has to be added in all three.
std::string MainTable(const Run& run) {
  std::string table =
      "| program | desktop | start-up, median of " + Fact(run, "runs") +
      " (ms) | × floor | PSS after 5 s (MiB) | × floor | PSS after use (MiB) | × floor | "
      "private dirty (MiB) | CPU over 60 s (ms) | wake-ups over 60 s | ticks idle: "
      "error (ms) | ticks, both cores busy: error (ms) |\n"
      "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const Program& program : run.programs) table += TableRow(run, program) + "\n";
  return table;
}

std::string TargetsTable(const Run& run) {
  std::string table = "| desktop | target | Dorvane | at most | verdict |\n|---|---|---|---|---|\n";
  const std::string pairs = run.facts.contains("pairs") ? run.facts.at("pairs") : "n/a";
  for (const std::string& desktop : Desktops(run)) {
    // A desktop without the clock gets no rows, but one where the clock ran and a figure is
    // missing still gets its row, with the verdict "n/a".
    if (!Find(run, desktop, Role::kClock)) continue;
    for (const Target& target : kTargets) {
      if (target.desktop != desktop) continue;
      const Figure figure = Measured(run, desktop, target.measure);
      // Wake-ups are a count; the other targets are ratios, shown with the two decimals to which
      // Judge rounds.
      const int decimals = target.measure == Measure::kWakeups ? 0 : 2;
      table += Row({desktop, Describe(target.measure, pairs), Format(figure, decimals),
                    Limit(target.limit), Describe(Judge(figure, target.limit))}) +
               "\n";
    }
  }
  return table;
}

// The Windows clock beside its floors, side by side: figures without a target.
std::string SideBySide(const Run& run) {
  std::string text;
  for (const std::string& desktop : Desktops(run)) {
    const Program* clock = Find(run, desktop, Role::kClock);
    const Program* raised = Find(run, desktop, Role::kRaisedFloor);
    const Program* floor = Find(run, desktop, Role::kFloor);
    // All three programs are needed for the sentence. If no desktop has them the text stays empty,
    // and Report then leaves the paragraph out.
    if (!clock || !raised || !floor) continue;
    text += "On " + desktop + ", side by side: " + clock->name + "'s wake-ups " +
            Format(Ratio(clock->wakeups, raised->wakeups), 2) + " ×, CPU " +
            Format(Ratio(clock->cpuMs, raised->cpuMs), 2) + " × those of the " + raised->name +
            "; its PSS " + Format(Ratio(clock->pssKib, floor->pssKib), 2) + " × the " +
            floor->name + "'s.\n";
  }
  return text;
}

std::string PairsTables(const Run& run) {
  std::string text;
  for (const std::string& desktop : Desktops(run)) {
    const Program* clock = Find(run, desktop, Role::kClock);
    const Program* floor = Find(run, desktop, Role::kRaisedFloor);
    // The clock's own wake-ups decide whether the desktop gets a table of turns.
    if (!clock || !floor || clock->aloneWakeups.empty()) continue;
    text += clock->name + " and the " + floor->name +
            ", each alone in turns (60 s each, the order swapped in every other pair):\n\n| pair "
            "| " +
            clock->name + " wake-ups | raised floor wake-ups | × | " + clock->name +
            " CPU (ms) | raised floor CPU (ms) | × |\n|---|---|---|---|---|---|---|\n";
    // The longest of the four lists sets the number of rows, so a turn missing from one list still
    // shows, with "n/a" in its place.
    const auto pairs = std::max({clock->aloneWakeups.size(), clock->aloneCpuMs.size(),
                                 floor->aloneWakeups.size(), floor->aloneCpuMs.size()});
    for (std::size_t pair = 0; pair < pairs; ++pair) {
      const Figure clockWake = At(clock->aloneWakeups, pair);
      const Figure floorWake = At(floor->aloneWakeups, pair);
      const Figure clockCpu = At(clock->aloneCpuMs, pair), floorCpu = At(floor->aloneCpuMs, pair);
      text += Row({std::to_string(pair + 1), Format(clockWake, 0), Format(floorWake, 0),
                   Format(Ratio(clockWake, floorWake), 2), Format(clockCpu, 0), Format(floorCpu, 0),
                   Format(Ratio(clockCpu, floorCpu), 2)}) +
              "\n";
    }
    // The blank line ends the Markdown table; without it the text that follows would be read as
    // another row.
    text += "\n";
  }
  return text;
}

std::string PartsTable(const Run& run) {
  std::string table =
      "| program | desktop | when | program file (under Wine: the loader) | heap | libraries and "
      "fonts | the rest |\n|---|---|---|---|---|---|---|\n";
  for (const Program& program : run.programs) {
    if (program.role != Role::kClock && program.role != Role::kFloor) continue;
    for (const bool used : {false, true}) {
      // A copy, because it is resized below while the run stays as it was parsed.
      std::vector<Figure> parts = used ? program.pssUsedPartsKib : program.pssPartsKib;
      if (used && parts.empty()) continue;  // not used on this desktop
      parts.resize(4);                      // none recorded: n/a
      table += Row({program.name, program.desktop, used ? "after use" : "after 5 s",
                    Format(MiB(parts[0]), 2), Format(MiB(parts[1]), 2), Format(MiB(parts[2]), 2),
                    Format(MiB(parts[3]), 2)}) +
               "\n";
    }
  }
  return table;
}

}  // namespace

// Absent figures are left out, not counted as 0. If none is left the result is empty, which also
// keeps LowerMedian from being given an empty list.
Figure Median(const std::vector<Figure>& figures) {
  std::vector<double> measured;
  for (const Figure& figure : figures) {
    if (figure) measured.push_back(*figure);
  }
  if (measured.empty()) return std::nullopt;
  return LowerMedian(std::move(measured));
}

// A zero or negative value on either side counts as no measurement: 0 over 5 gives an empty
// figure, not 0.
Figure Ratio(Figure a, Figure b) {
  if (!a || !b || *a <= 0 || *b <= 0) return std::nullopt;
  return *a / *b;
}

std::string Format(Figure figure, int decimals) {
  return figure ? Fixed(*figure, decimals) : "n/a";
}

// Measures how far each tick strays from an even one-second beat. The times 0, 1020, 2020, 3030
// have a median gap of 1010, so they qualify; their offsets from whole seconds are 0, 20, 20, 30
// and the median offset is 20. The errors are then -20, 0, 0, 10, the largest is 20 and the drift
// is 30.
TickErrors AnalyseTicks(const std::vector<double>& timesMs) {
  TickErrors errors;
  const std::size_t n = timesMs.size();
  if (n < 3) {
    errors.notApplicable = "no ticks";
    return errors;
  }
  std::vector<double> gaps;
  for (std::size_t i = 1; i < n; ++i) gaps.push_back(timesMs[i] - timesMs[i - 1]);
  // The median keeps one missed tick or one extra redraw from deciding what kind of program this
  // is. Gaps from 900 to 1100 ms, both included, count as ticking each second.
  const double gap = LowerMedian(gaps);
  if (gap < 900) {
    errors.notApplicable = "redraws many times a second";
    return errors;
  }
  if (gap > 1100) {
    errors.notApplicable = "redraws every " + std::to_string(static_cast<long long>(gap)) + " ms";
    return errors;
  }
  const double first = timesMs.front();
  std::vector<double> offsets;
  for (double t : timesMs) {
    // Rounds to the nearest whole second instead of counting ticks, so a missed tick does not
    // spoil those after it: ticks at 0, 1000 and 3000 belong to seconds 0, 1 and 3, each with
    // offset 0.
    const double seconds = std::floor((t - first) / 1000 + 0.5);
    offsets.push_back(t - first - 1000 * seconds);
  }
  // The first tick may itself be early or late, and every offset is taken from it. Subtracting the
  // median offset keeps that one error from showing up in all the others.
  const double phase = LowerMedian(offsets);
  errors.ticks = static_cast<int>(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double error = offsets[i] - phase;
    errors.maxMs = std::max(errors.maxMs, std::abs(error));
    // Points hold seconds since the first tick and the error in milliseconds with its sign, while
    // maxMs ignores the sign.
    errors.points.push_back({(timesMs[i] - first) / 1000, error});
  }
  // The phase would cancel out in this difference, so the raw offsets serve.
  errors.driftMs = offsets.back() - offsets.front();
  return errors;
}

std::string Format(const TickErrors& errors) {
  if (!errors.notApplicable.empty()) return "n/a (" + errors.notApplicable + ")";
  char text[96];
  // "%+.1f" writes the drift's sign even when it is positive, to show its direction.
  std::snprintf(text, sizeof text, "%d ticks, max %.1f, drift %+.1f", errors.ticks, errors.maxMs,
                errors.driftMs);
  return text;
}

Run ParseRaw(std::istream& raw) {
  Run run;
  int number = 0;
  for (std::string line; std::getline(raw, line);) {
    // Counted before parsing, so blank lines and comments are included and the number in an error
    // matches the file.
    ++number;
    try {
      ParseLine(run, line);
    } catch (const std::invalid_argument& error) {
      throw std::runtime_error("raw figures, line " + std::to_string(number) + ": " + error.what());
    }
  }
  return run;
}

// One start recorded as "n/a" makes the whole figure absent, where Median alone would pass over
// it: 120, n/a, 130 gives no figure. With no starts at all, Median gives none either.
Figure Startup(const Program& program) {
  const bool allShown = std::all_of(program.startupMs.begin(), program.startupMs.end(),
                                    [](const Figure& figure) { return figure.has_value(); });
  return allShown ? Median(program.startupMs) : std::nullopt;
}

Verdict Judge(Figure figure, double limit) {
  if (!figure) return Verdict::kNotMeasured;
  // Rounded to two decimals first, so that the verdict agrees with the ratio printed beside it:
  // against 1.2, a figure of 1.204 becomes 1.20 and is met, while 1.206 becomes 1.21 and is not.
  return std::round(*figure * 100) / 100 <= limit ? Verdict::kMet : Verdict::kNotMet;
}

// Any program missing from the desktop gives an empty figure and not an error. The floor may be
// null here, so each case that uses it has to allow for that.
Figure Measured(const Run& run, std::string_view desktop, Measure measure) {
  const Program* clock = Find(run, desktop, Role::kClock);
  if (!clock) return std::nullopt;
  const Program* floor = Find(run, desktop, Role::kFloor);
  switch (measure) {
    case Measure::kStartupOverFloor:
      return Ratio(Startup(*clock), StartupOf(floor));
    case Measure::kStartupOverFastestPeer:
      return Ratio(Startup(*clock), FastestPeer(run, desktop));
    case Measure::kPssOverFloor:
      return Ratio(clock->pssKib, floor ? floor->pssKib : std::nullopt);
    case Measure::kPssAfterUseOverFloor:
      return Ratio(clock->pssUsedKib, floor ? floor->pssUsedKib : std::nullopt);
    case Measure::kWakeups:
      return clock->wakeups;
    case Measure::kStartupOverRaisedFloor:
      return Ratio(Startup(*clock), StartupOf(Find(run, desktop, Role::kRaisedFloor)));
    case Measure::kAloneWakeupsOverRaisedFloor:
      // The pointer to member picks the list that AloneRatio reads from both programs.
      return AloneRatio(run, desktop, &Program::aloneWakeups);
    case Measure::kAloneCpuOverRaisedFloor:
      return AloneRatio(run, desktop, &Program::aloneCpuMs);
  }
  throw std::logic_error("a measure without a figure");
}

// Ratios are against the bare floor of the same desktop, not the raised one.
std::string TableRow(const Run& run, const Program& program) {
  const Program* floor = Find(run, program.desktop, Role::kFloor);
  const Figure startup = Startup(program);
  return Row({program.name, program.desktop, Format(startup, 1),
              Format(Ratio(startup, StartupOf(floor)), 2), Format(MiB(program.pssKib), 1),
              Format(Ratio(program.pssKib, floor ? floor->pssKib : std::nullopt), 2),
              Format(MiB(program.pssUsedKib), 1),
              Format(Ratio(program.pssUsedKib, floor ? floor->pssUsedKib : std::nullopt), 2),
              Format(MiB(program.dirtyKib), 1), Format(program.cpuMs, 0),
              Format(program.wakeups, 0), Format(AnalyseTicks(program.ticksIdle)),
              Format(AnalyseTicks(program.ticksBusy))});
}

std::string Report(const Run& run) {
  std::string wine;
  // Only a run with a "wine" fact gets this sentence; the other facts used below are required, and
  // Fact throws if one is absent.
  if (run.facts.contains("wine"))
    wine = " The Windows programs under " + run.facts.at("wine") + ".";
  std::string text =
      "# Benchmarks\n\nWritten by `bench/run.sh` on " + Fact(run, "date") + ", " +
      Fact(run, "cores") + " cores, " + Fact(run, "system") + "." + wine + " Ticks watched for " +
      Fact(run, "tick-seconds") +
      " s idle and again with both cores busy. How busy the machine was (load average over 1, 5 "
      "and 15 minutes): " +
      Fact(run, "load-before") + " before the run, " + Fact(run, "load-after") +
      " after it.\n\nHow each figure is measured, what the floors are, and what was found by hand "
      "about the figures: [the benchmark notes](benchmark-notes.md). \"× floor\" is the figure "
      "over the bare floor's on the same desktop.\n\n" +
      MainTable(run) + "\nTargets for Dorvane:\n\n" + TargetsTable(run);
  const std::string sideBySide = SideBySide(run);
  if (!sideBySide.empty()) text += "\n" + sideBySide;
  text +=
      "\n" + PairsTables(run) +
      "Where the memory lies (PSS in MiB, from `/proc/PID/smaps` 5 s after the start, and after "
      "use):\n\n" +
      PartsTable(run) + "\n![Tick errors of each program over the run](benchmarks-ticks.png)\n";
  return text;
}

}  // namespace bench

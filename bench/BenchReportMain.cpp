// Writes docs/benchmarks.md from the raw figures bench/run.sh collects (see BenchReport.h), and
// each program's tick errors for the plot.
//
//   dorvane_bench_report RAW MARKDOWN PLOT_DIR
//     PLOT_DIR gets plot-RUN-DESKTOP-ID.dat ("seconds error" lines) for every program with tick
//     errors, and plots.txt: one "RUN<tab>FILE<tab>TITLE" line for each (RUN: idle or busy).
#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>

#include "BenchReport.h"

namespace {

void WritePlots(const bench::Run& run, const std::string& directory) {
  std::ofstream index(directory + "/plots.txt");
  for (const bench::Program& program : run.programs) {
    for (const char* ticks : {"idle", "busy"}) {
      const bench::TickErrors errors =
          bench::AnalyseTicks(std::string(ticks) == "idle" ? program.ticksIdle : program.ticksBusy);
      if (errors.points.empty()) continue;
      const std::string file =
          directory + "/plot-" + ticks + "-" + program.desktop + "-" + program.id + ".dat";
      std::ofstream data(file);
      char line[64];
      for (const bench::TickPoint& point : errors.points) {
        std::snprintf(line, sizeof line, "%.3f %.1f\n", point.seconds, point.errorMs);
        data << line;
      }
      if (!data) throw std::runtime_error("cannot write " + file);
      index << ticks << '\t' << file << '\t' << program.name << " (" << program.desktop << ")\n";
    }
  }
  if (!index) throw std::runtime_error("cannot write " + directory + "/plots.txt");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: dorvane_bench_report RAW MARKDOWN PLOT_DIR\n", stderr);
    return 2;
  }
  try {
    std::ifstream raw(argv[1]);
    if (!raw) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    const bench::Run run = bench::ParseRaw(raw);
    const std::string report = bench::Report(run);
    std::ofstream markdown(argv[2]);
    markdown << report;
    if (!markdown) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    WritePlots(run, argv[3]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "dorvane_bench_report: %s\n", error.what());
    return 1;
  }
  return 0;
}

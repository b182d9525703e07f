/*
 * Picks the driver and the program file from the run's settings, and links the suite's recording
 * script into a folder under an opener's name. The settings must be filled in before the first two
 * are asked.
 */
#include "Program.h"

#include <stdexcept>

#include "LinuxProgram.h"
#include "RunSettings.h"
#include "WindowsProgram.h"

namespace e2e {

std::unique_ptr<Program> Program::ForThisRun(XSession& session) {
  const std::string& name = ThisRun().program;
  if (name == "linux") return std::make_unique<LinuxProgram>(session);
  if (name == "windows") return std::make_unique<WindowsProgram>(session);
  throw std::runtime_error("the program is linux or windows, not " + name);
}

std::filesystem::path Program::FileForThisRun(const std::filesystem::path& built) {
  const std::string& chosen = ThisRun().programFile;
  return chosen.empty() ? built : std::filesystem::path(chosen);
}

void Program::PlaceOpener(const std::filesystem::path& folder, const std::string& name) {
  std::filesystem::create_directories(folder);
  // create_symlink fails on a name that exists, so an earlier link goes first; removing a missing
  // one is no error.
  std::filesystem::remove(folder / name);
  std::filesystem::create_symlink(DORVANE_SOURCE "/tests/desktop/record-opened.sh", folder / name);
}

}  // namespace e2e

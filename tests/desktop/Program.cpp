#include "Program.h"

#include <cstdlib>
#include <stdexcept>

#include "LinuxProgram.h"
#include "WindowsProgram.h"

namespace e2e {

std::unique_ptr<Program> Program::ForThisRun(XSession& session) {
  const char* chosen = std::getenv("DORVANE_TEST_PROGRAM");
  const std::string name = chosen ? chosen : "linux";
  if (name == "linux") return std::make_unique<LinuxProgram>(session);
  if (name == "windows") return std::make_unique<WindowsProgram>(session);
  throw std::runtime_error("DORVANE_TEST_PROGRAM is linux or windows, not " + name);
}

std::filesystem::path Program::FileForThisRun(const std::filesystem::path& built) {
  const char* chosen = std::getenv("DORVANE_TEST_PROGRAM_FILE");
  return chosen && *chosen ? std::filesystem::path(chosen) : built;
}

void Program::PlaceOpener(const std::filesystem::path& folder, const std::string& name) {
  std::filesystem::create_directories(folder);
  std::filesystem::remove(folder / name);
  std::filesystem::create_symlink(DORVANE_SOURCE "/tests/desktop/record-opened.sh", folder / name);
}

}  // namespace e2e

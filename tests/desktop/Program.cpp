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

}  // namespace e2e

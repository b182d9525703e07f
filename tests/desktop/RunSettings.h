#pragma once
// What a run works with, chosen once by its main (from its flags) before any session starts, and
// read from here by everything else: the program, the desktop, and the program's file.
#include <string>

namespace e2e {

struct RunSettings {
  std::string program = "linux";    // "linux" or "windows"
  std::string desktop = "openbox";  // the window manager or Wayland compositor
  std::string programFile;          // another file of the program; empty: the one built here
};

RunSettings& ThisRun();

}  // namespace e2e

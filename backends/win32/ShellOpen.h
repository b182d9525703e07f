#pragma once
// The desktop's default handler for an address, through the system's shell.
#include <string>

namespace win32 {

// ShellExecuteA's "open" of the address, shown normally; whether the system handed it on.
bool OpenWithShell(const std::string& address);

}  // namespace win32

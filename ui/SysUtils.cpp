#include "SysUtils.h"

// The system's own question, not std::filesystem: on Windows that would weigh more than the rest
// of the program.
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

bool FileExists(const std::string& path) {
#ifdef _WIN32
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
#else
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
#endif
}

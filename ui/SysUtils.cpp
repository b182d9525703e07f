#include "SysUtils.h"

#include "Types.h"

// The system's own question, not std::filesystem: on Windows that would weigh more than the rest
// of the program.
#ifdef _WIN32
#include "WinApi.h"
#else
#include <sys/stat.h>
#endif

std::string IntToStr(std::int64_t value) {
  return std::to_string(value);
}

TColor ColorToRGB(TColor color) {
  if ((color & clSystemColor) == 0) return color;
  switch (color) {
    case clBtnFace:
      return 0x00F0F0F0;
    case clWindowText:
      return clBlack;
    default:
      return clBlack;
  }
}

bool FileExists(const std::string& path) {
#ifdef _WIN32
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
#else
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
#endif
}

#include "SysUtils.h"

#include <filesystem>
#include <system_error>

#include "Types.h"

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
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

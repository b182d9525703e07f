/*
 * Sends help and version text to standard output, refusals to standard error, and returns
 * RunDorvane's status.
 */
#include <cstdio>

#include "Dorvane.h"

int main(int argc, char** argv) {
  const auto print = [](std::FILE* stream) {
    return [stream](const std::string& text) { std::fputs(text.c_str(), stream); };
  };
  return RunDorvane(std::vector<std::string>(argv, argv + argc), {print(stdout), print(stderr)});
}

#include "Guard.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "SysUtils.h"

namespace {
std::function<void()>& InstalledHandler() {
  static std::function<void()> handler;
  return handler;
}

// The last resort, without the printf family (which would weigh more than the rest of it).
void SayOnStandardError(const char* text) {
  std::fputs("Dorvane: ", stderr);
  std::fputs(text, stderr);
  std::fputc('\n', stderr);
}

void SayCurrentException() noexcept {
  try {
    throw;
  } catch (const Exception& error) {
    SayOnStandardError(error.Message.c_str());
  } catch (const std::exception& error) {
    SayOnStandardError(error.what());
  } catch (...) {
    SayOnStandardError("an error that could not be shown");
  }
}
}  // namespace

std::function<void()> ui::SetExceptionHandler(std::function<void()> handler) {
  return std::exchange(InstalledHandler(), std::move(handler));
}

void ui::ReportException() noexcept {
  try {
    if (const std::function<void()> handler = InstalledHandler()) {
      handler();
      return;
    }
    SayCurrentException();
  } catch (...) {
    // The handler could not show it (or failed itself): the standard error is left.
    SayCurrentException();
  }
}

#pragma once
// The guard every event passes on its way into the components: an exception that a handler lets
// out goes to the handler the application installed (which shows it) and no further.
#include <functional>

namespace ui {

// Hands the exception being handled to the installed handler; without one, or when the handler
// itself fails, the message is said on the standard error.
void ReportException() noexcept;

// Installs the handler that shows an exception (called inside a catch block, so it may rethrow
// to learn what was caught); returns the one it replaces. An empty handler removes it.
std::function<void()> SetExceptionHandler(std::function<void()> handler);

// Runs the action; an exception it lets out is reported (ReportException) and goes no further.
template <class Action>
void Guarded(Action&& action) noexcept {
  try {
    action();
  } catch (...) {
    ReportException();
  }
}

}  // namespace ui

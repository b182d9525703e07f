// Other running copies of the program: their forms, and the turn each takes to show its first.
#include "Win32Backend.h"

namespace win32 {

bool Win32Backend::IsOtherCopysForm(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process != GetCurrentProcessId() && IsWindowVisible(window) &&
         GetPropA(window, kFormMark) != nullptr;
}

std::vector<HWND> Win32Backend::OtherCopiesFormsAbove(HWND form) {
  // Only the windows of the forms' class, top first: the system filters them (under Wine one
  // request to its server for each step), and as a rule the form is the top one, found at once.
  std::vector<HWND> found;
  for (HWND window = FindWindowExA(nullptr, nullptr, kFormClassName, nullptr);
       window && window != form; window = FindWindowExA(nullptr, window, kFormClassName, nullptr))
    if (IsOtherCopysForm(window)) found.push_back(window);
  return found;
}

std::vector<ui::Rect> Win32Backend::OtherCopiesForms() {
  std::vector<ui::Rect> forms;
  for (HWND window : OtherCopiesFormsAbove(nullptr)) {
    RECT rect{};
    if (!GetWindowRect(window, &rect)) continue;  // closed meanwhile
    forms.push_back(
        Units().ToUnits({rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}));
  }
  return forms;
}

void Win32Backend::ApartFromOtherCopies(const std::function<void()>& work) {
  // A mutex of the user's session that every copy holds while it places and shows its first
  // form; gone without when it cannot be made, or once the wait for it is over.
  struct Turn {
    HANDLE mutex = CreateMutexA(nullptr, FALSE, "Local\\Dorvane.FirstShow");
    bool held = false;
    Turn() {
      if (!mutex) return;
      const DWORD waited = WaitForSingleObject(mutex, ui::kTurnWaitMilliseconds);
      held = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;  // abandoned: its copy ended
    }
    ~Turn() {
      if (held) ReleaseMutex(mutex);
      if (mutex) CloseHandle(mutex);
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
  } turn;
  work();
}

}  // namespace win32

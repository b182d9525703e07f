#pragma once
// The turn copies of the program take to place and show their first forms
// (Backend::ApartFromOtherCopies): where the Linux program's copies find the lock they take turns
// by.
#include <string>

namespace ui {

// The lock file: in the user's runtime folder (XDG_RUNTIME_DIR), or without one (unset or empty),
// a file of the user's own in /tmp, named by the user's id so that no other user's is taken.
std::string TurnLockPath(const char* runtimeFolder, unsigned userId);

}  // namespace ui

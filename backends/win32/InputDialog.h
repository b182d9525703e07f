#pragma once
// The one-line input dialog, built from an in-memory template.
#include <string>

#include "Backend.h"
#include "System.h"

namespace win32 {

// Modal, centred on the screen: the title, the prompt word-wrapped above an edit of at most
// ui::kMaxInputLength characters that opens with the whole value selected, "OK" (Enter) and
// "Cancel" (Esc). Returns true and the edited value on OK; closing it any other way (the close box,
// Alt+F4, WM_CLOSE) means Cancel. Topmost: above every window that is not, as a stay-on-top clock
// is.
bool RunInputDialog(HINSTANCE instance, HWND owner, bool topmost, const std::string& title,
                    const std::string& prompt, std::string& value);

}  // namespace win32

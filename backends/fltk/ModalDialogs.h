#pragma once
// The modal parts of the desktop: the popup menu, the one-line query and the message box. Each
// runs FLTK's event loop until it closes, so timers go on firing behind it.
#include <optional>
#include <string>
#include <vector>

#include "Backend.h"

namespace fltk_backend {

std::optional<std::size_t> PopupMenuAt(const std::vector<ui::MenuRow>& rows, int x, int y);
bool QueryText(const std::string& title, const std::string& prompt, std::string& value);
void MessageBox(const std::string& title, const std::string& text, ui::MessageKind kind);

}  // namespace fltk_backend

#pragma once
// The modal parts of the desktop: the popup menu, the one-line query and the message box. Each
// runs FLTK's event loop until it closes, so timers go on firing behind it.
#include <optional>
#include <string>
#include <vector>

#include "Backend.h"

namespace fltk_backend {

// What the layer decided for a box about to open: whether it is modal for the program's forms
// (ui::FormsABoxBlocks names any) and whether it stays on top (ui::BoxStaysOnTop).
struct BoxRules {
  bool blocksForms = true;
  bool onTop = false;
};

std::optional<std::size_t> PopupMenuAt(const std::vector<ui::MenuRow>& rows, int x, int y);
bool QueryText(const std::string& title, const std::string& prompt, std::string& value,
               const BoxRules& rules);
void MessageBox(const std::string& title, const std::string& text, ui::MessageKind kind,
                const BoxRules& rules);

}  // namespace fltk_backend

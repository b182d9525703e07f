#pragma once
// The modal parts of the desktop: the popup menu, the one-line query and the message box. Each
// runs FLTK's event loop until it closes, so timers go on firing behind it. A box is modal for the
// program's forms when the layer's rules (ui::RulesForABox) name any, and stays on top as they say.
#include <optional>
#include <string>
#include <vector>

#include "Backend.h"
#include "ModalBox.h"

namespace fltk_backend {

std::optional<std::size_t> PopupMenuAt(const std::vector<ui::MenuRow>& rows, int x, int y);
bool QueryText(const std::string& title, const std::string& prompt, std::string& value,
               const ui::BoxRules& rules);
void MessageBox(const std::string& title, const std::string& text, ui::MessageKind kind,
                const ui::BoxRules& rules);

}  // namespace fltk_backend

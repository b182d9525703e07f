/*
 * Counts the living boxes in one shared counter, which decides whether forms take the mouse, and
 * works out which forms a new box blocks.
 */
#include "ModalBox.h"

namespace {
int boxesOpen = 0;
}  // namespace

ui::ModalBox::ModalBox() noexcept {
  ++boxesOpen;
}

ui::ModalBox::~ModalBox() {
  --boxesOpen;
}

bool ui::ABoxIsOpen() {
  return boxesOpen > 0;
}

bool ui::FormTakesMouse(MouseEventKind kind, bool pressUnderWay) {
  return boxesOpen == 0 || (kind == MouseEventKind::Release && pressUnderWay);
}

ui::BoxRules ui::RulesForABox(const std::vector<FormInput>& forms) {
  BoxRules rules;
  for (const FormInput& form : forms) {
    if (form.Enabled) rules.Blocks.push_back(form.Form);
    // Forms already blocked count here too.
    rules.OnTop = rules.OnTop || form.StaysOnTop;
  }
  return rules;
}

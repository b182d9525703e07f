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

std::vector<HWND> ui::FormsABoxBlocks(const std::vector<FormInput>& forms) {
  std::vector<HWND> blocked;
  for (const FormInput& form : forms)
    if (form.Enabled) blocked.push_back(form.Form);
  return blocked;
}

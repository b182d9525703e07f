/*
 * Puts the backend's modal boxes behind plain functions; the ModalPause made first sends out
 * updates held by an open batch before the box blocks.
 */
#include "Dialogs.h"

#include "Backend.h"
#include "Forms.h"
#include "ModalBox.h"
#include "UpdateBatch.h"

bool InputQuery(const std::string& ACaption, const std::string& APrompt, std::string& Value) {
  // Works on a shortened copy, so cancelling leaves even a longer Value whole.
  std::string edited = Value.substr(0, ui::kMaxInputLength);
  const ui::ModalPause pause;
  const ui::ModalBox box;
  if (!ui::CurrentBackend().InputQuery(ACaption, APrompt, edited)) return false;
  Value = edited.substr(0, ui::kMaxInputLength);
  return true;
}

void ShowMessage(const std::string& Msg) {
  const ui::ModalPause pause;
  const ui::ModalBox box;
  ui::CurrentBackend().ShowMessageBox(Application ? Application->Title() : std::string(), Msg,
                                      ui::MessageKind::Information);
}

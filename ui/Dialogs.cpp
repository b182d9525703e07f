#include "Dialogs.h"

#include "Backend.h"
#include "Forms.h"
#include "UpdateBatch.h"

bool InputQuery(const std::string& ACaption, const std::string& APrompt, std::string& Value) {
  std::string edited = Value.substr(0, ui::kMaxInputLength);
  const ui::ModalPause pause;
  if (!ui::CurrentBackend().InputQuery(ACaption, APrompt, edited)) return false;
  Value = edited.substr(0, ui::kMaxInputLength);
  return true;
}

void ShowMessage(const std::string& Msg) {
  const ui::ModalPause pause;
  ui::CurrentBackend().ShowMessageBox(Application ? Application->Title() : std::string(), Msg,
                                      ui::MessageKind::Information);
}

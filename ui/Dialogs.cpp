#include "Dialogs.h"

#include "Backend.h"
#include "Forms.h"

namespace {
constexpr std::size_t kMaxInputLength = 255;
}

bool InputQuery(const std::string& ACaption, const std::string& APrompt, std::string& Value) {
  std::string edited = Value.substr(0, kMaxInputLength);
  if (!ui::CurrentBackend().InputQuery(ACaption, APrompt, edited)) return false;
  Value = edited.substr(0, kMaxInputLength);
  return true;
}

void ShowMessage(const std::string& Msg) {
  ui::CurrentBackend().ShowMessageBox(Application ? Application->Title() : std::string(), Msg,
                                      ui::MessageKind::Information);
}

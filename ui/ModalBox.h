#pragma once
// What a modal box blocks: the rule every backend follows. While the custom-time dialog or a
// message box is open, the box answers first: the program's forms take no press and no pointer
// move, and a form that the system activates hands the activation on to the box. Only the release
// of a press made before the box opened still reaches its form, so that press ends (a drag
// stops). The context menu blocks nothing of its own: a click outside it closes it.
//
// Which forms a box blocks is decided here too: every form of the program that takes input when
// the box opens, shown or not (a form shown meanwhile must not take input either). A backend
// disables those, or makes the box modal for them, and lets exactly those go when the box closes.
// And whether the box stays on top: while one of the program's forms does, or the form could
// cover it.
#include <vector>

#include "Types.h"
#include "WindowsTypes.h"

namespace ui {

// A box is open for as long as this lives (boxes nest).
class ModalBox {
 public:
  ModalBox() noexcept;
  ~ModalBox();
  ModalBox(const ModalBox&) = delete;
  ModalBox& operator=(const ModalBox&) = delete;
};

bool ABoxIsOpen();

enum class MouseEventKind { Press, Move, Release };
// Whether a form takes this mouse event now; pressUnderWay: the form took a press that has not
// been released.
bool FormTakesMouse(MouseEventKind kind, bool pressUnderWay);

struct FormInput {
  HWND Form = nullptr;
  bool Enabled = true;  // takes input now
  bool StaysOnTop = false;
};
struct BoxRules {
  // The forms the box blocks, in the order given. A form that takes no input now (a box under this
  // one blocks it: boxes nest) is not among them, so it is not let go when this box closes but when
  // the box that blocked it does.
  std::vector<HWND> Blocks;
  bool OnTop = false;
};
// For a box opening now, from each of the program's forms.
BoxRules RulesForABox(const std::vector<FormInput>& forms);

}  // namespace ui

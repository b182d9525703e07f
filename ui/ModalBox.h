#pragma once
// What a modal box blocks: the rule every backend follows. While the custom-time dialog or a
// message box is open, the box answers first: the program's forms take no press and no pointer
// move, and a form that the system activates hands the activation on to the box. Only the release
// of a press made before the box opened still reaches its form, so that press ends (a drag
// stops). The context menu blocks nothing of its own: a click outside it closes it.
#include "Types.h"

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

}  // namespace ui

/*
 * Turns property changes of controls into updates of native views, and mouse events into handler
 * calls. A control joins its parent when Parent is set and gets its view through CreateNative;
 * from then on a change to a label runs Invalidate, which sends its whole look to the backend. The
 * mouse methods take coordinates relative to the control.
 */
#include "Controls.h"

#include "Backend.h"
#include "Menus.h"
#include "UpdateBatch.h"

TFont::TFont(std::function<void()> changed)
    : Name("MS Sans Serif", changed), Height(-11, changed), Color(clWindowText, changed) {}

TControl::TControl(TComponent* Owner)
    : TComponent(Owner),
      Parent(nullptr),
      Align(alNone, [this] { Invalidate(); }),
      Left(0, [this] { Invalidate(); }),
      Top(0, [this] { Invalidate(); }),
      Width(0, [this] { Invalidate(); }),
      Height(0, [this] { Invalidate(); }),
      PopupMenu(nullptr) {
  // The callback remembers the last parent itself, because Parent() already gives the new one when
  // it runs. The control leaves the old list before it joins the new.
  Parent.OnChange([this, previous = static_cast<TWinControl*>(nullptr)]() mutable {
    if (previous) previous->RemoveControl(this);
    previous = Parent();
    if (previous) previous->InsertControl(this);
  });
}

int TControl::BoundsLeft() const {
  return Align() == alClient ? 0 : Left();
}
int TControl::BoundsTop() const {
  return Align() == alClient ? 0 : Top();
}
int TControl::BoundsWidth() const {
  // With alClient but no parent yet, the control falls back to its own Width.
  return Align() == alClient && Parent() ? Parent()->ClientAreaWidth() : Width();
}
int TControl::BoundsHeight() const {
  return Align() == alClient && Parent() ? Parent()->ClientAreaHeight() : Height();
}

bool TControl::Contains(int x, int y) const {
  return x >= BoundsLeft() && y >= BoundsTop() && x < BoundsLeft() + BoundsWidth() &&
         y < BoundsTop() + BoundsHeight();
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
  // The context menu opens when the right button is released, at the pointer.
  if (button == mbRight && PopupMenu() && Parent()) {
    // A client origin at 100, a control at 10 and a pointer 5 pixels inside it give screen x 115.
    const TPoint origin = Parent()->ClientOrigin();
    PopupMenu()->Popup(origin.X + BoundsLeft() + x, origin.Y + BoundsTop() + y);
  }
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

TLabel::TLabel(TComponent* Owner)
    : TControl(Owner),
      Caption("", [this] { Invalidate(); }),
      Font(&font_),
      Color(clBtnFace, [this] { Invalidate(); }),
      Alignment(taLeftJustify, [this] { Invalidate(); }),
      font_([this] { Invalidate(); }) {}

ui::LabelLook TLabel::Look() const {
  return {BoundsLeft(), BoundsTop(),    BoundsWidth(), BoundsHeight(), Caption(),
          Font->Name(), Font->Height(), Font->Color(), Color(),        Alignment()};
}

void TLabel::CreateNative(HWND form) {
  handle_ = ui::CurrentBackend().CreateLabel(form, Look());
}

TLabel::~TLabel() {
  // A waiting update holds a pointer to this label and must not run once it is gone.
  ui::CancelUpdate(this);
}

void TLabel::Invalidate() {
  // Nothing is lost by returning here, as CreateNative reads the full look later.
  if (!handle_) return;
  // Within a batch the look is read when the batch ends, so the label shows its last state once.
  ui::DeferUpdate(this, [this] { ui::CurrentBackend().UpdateLabel(handle_, Look()); });
}

#pragma once
// Controls placed on a form: the base with its mouse events and context menu, the label, and what
// a control's parent gives it (the form is one).
#include <cstdint>
#include <string>

#include "Backend.h"
#include "Classes.h"
#include "Property.h"
#include "Types.h"
#include "WindowsTypes.h"

class TControl;
class TPopupMenu;

struct TPoint {
  int X = 0, Y = 0;
};

// What holds controls in its client area.
class TWinControl : public TComponent {
 public:
  explicit TWinControl(TComponent* Owner) : TComponent(Owner) {}

  // Controls whose Parent is this one, in the order they were placed.
  virtual void InsertControl(TControl* control) = 0;
  virtual void RemoveControl(TControl* control) = 0;
  // The client area's top-left on the screen, and its size.
  virtual TPoint ClientOrigin() const = 0;
  virtual int ClientAreaWidth() const = 0;
  virtual int ClientAreaHeight() const = 0;
};

class TFont {
 public:
  explicit TFont(std::function<void()> changed);
  Property<std::string> Name;
  Property<int> Height;  // negative: character height in pixels
  Property<TColor> Color;
};

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* Owner);

  Property<TWinControl*> Parent;
  Property<TAlign> Align;
  Property<int> Left, Top, Width, Height;
  Property<TPopupMenu*> PopupMenu;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnDblClick;

  // Where the control sits in its form's client area, after alignment.
  int BoundsLeft() const;
  int BoundsTop() const;
  int BoundsWidth() const;
  int BoundsHeight() const;
  bool Contains(int x, int y) const;

  // Called by the parent with control coordinates; the form routes native events here.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void MouseMove(TShiftState shift, int x, int y);
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void DblClick();

  // Makes the native view inside the form's window; the form calls it once its window exists.
  virtual void CreateNative(HWND form) = 0;
  // Shows the control's current state, if it has a native view yet.
  virtual void Invalidate() = 0;
};

class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* Owner);
  ~TLabel() override;

  Property<std::string> Caption;
  TFont* const Font;
  Property<TColor> Color;  // painted behind the text
  Property<TAlignment> Alignment;

  HWND Handle() const { return handle_; }
  void CreateNative(HWND form) override;
  void Invalidate() override;

 private:
  ui::LabelLook Look() const;

  TFont font_;
  HWND handle_ = nullptr;
};

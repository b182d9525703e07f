#pragma once
// Value types shared by the components: colours, mouse buttons, shift state, event signatures.
#include <cstdint>
#include <functional>

#include "TColor.h"

class TObject;

// A TColor with the top bit set names a system colour.
inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clSystemColor = 0x80000000;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clBtnFace = clSystemColor | 15;

// A system colour as the classic desktop theme paints it; a plain colour as it is.
TColor ColorToRGB(TColor color);

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
using enum TMouseButton;

// Keys and buttons held during a mouse event; ssDouble marks the second press of a double-click.
enum TShiftFlag : unsigned {
  ssShift = 1u << 0,
  ssAlt = 1u << 1,
  ssCtrl = 1u << 2,
  ssLeft = 1u << 3,
  ssRight = 1u << 4,
  ssMiddle = 1u << 5,
  ssDouble = 1u << 6,
};
using TShiftState = unsigned;

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
using enum TAlignment;
enum class TAlign { alNone, alClient };
using enum TAlign;
enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable };
using enum TFormBorderStyle;
enum class TFormStyle { fsNormal, fsStayOnTop };
using enum TFormStyle;

namespace ui {
using TimePoint = std::int64_t;  // milliseconds on the backend's clock (Backend::Now)
}  // namespace ui

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

// Binds a member function of a form as an event handler: Timer1->OnTimer = Handler(this, &T::F).
template <class Owner, class Result, class... Args>
auto Handler(Owner* owner, Result (Owner::*method)(Args...)) {
  return [owner, method](Args... args) { return (owner->*method)(args...); };
}

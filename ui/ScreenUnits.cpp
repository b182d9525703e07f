/*
 * Scales lengths between densities with one integer rounding rule, then builds the rectangle
 * conversions on it: corners are also shifted by the origin, while widths and heights are scaled
 * alone.
 */
#include "ScreenUnits.h"

#include <cstdint>
#include <stdexcept>

namespace ui {

int Rescaled(int length, int dpiBefore, int dpiAfter) {
  if (dpiBefore <= 0 || dpiAfter <= 0) throw std::invalid_argument("a density must be positive");
  // floor((2 × length × after + before) / (2 × before)), the division rounded down also below 0.
  const std::int64_t numerator = 2 * std::int64_t{length} * dpiAfter + dpiBefore,
                     denominator = 2 * std::int64_t{dpiBefore};
  const std::int64_t quotient = numerator / denominator;
  // C++ division truncates towards zero, so a negative remainder needs one less: -1 from 96 to 192
  // gives -288 / 192 = -1, remainder -96, hence -2.
  return static_cast<int>(numerator % denominator < 0 ? quotient - 1 : quotient);
}

ScreenUnits::ScreenUnits(int originX, int originY, int dpi)
    : originX_(originX), originY_(originY), dpi_(dpi) {
  if (dpi <= 0) throw std::invalid_argument("a density must be positive");
}

Rect ScreenUnits::ToUnits(const Rect& pixels) const {
  return {ToLeft(pixels.Left), ToTop(pixels.Top), ui::ToUnits(pixels.Width, dpi_),
          ui::ToUnits(pixels.Height, dpi_)};
}

Rect ScreenUnits::ToScreen(const Rect& form, int sizeDpi) const {
  return {ToScreenX(form.Left), ToScreenY(form.Top), ui::ToPixels(form.Width, sizeDpi),
          ui::ToPixels(form.Height, sizeDpi)};
}

}  // namespace ui

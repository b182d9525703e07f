/*
 * Turns a label's font height into pixels and keeps what was found for it. SizeFor measures only
 * when its inputs differ from the last fit, and Open tells which sizes to close before another is
 * used.
 */
#include "LabelFont.h"

#include <algorithm>
#include <utility>

#include "ScreenUnits.h"
#include "TextFit.h"

namespace ui {

FontHeight WantedFontHeight(int fontHeight, int dpi) {
  return {ToPixels(fontHeight < 0 ? -fontHeight : fontHeight, dpi), fontHeight > 0};
}

int WantedCharacterHeight(int fontHeight, int dpi, int defaultHeight,
                          const std::function<int(int size)>& cellHeightAt) {
  int units = defaultHeight;
  if (fontHeight < 0) {
    units = -fontHeight;
  } else if (fontHeight > 0) {
    const int cell = cellHeightAt(fontHeight);
    // A height of 20 whose face has a cell of 25 gives 20 * 20 / 25 = 16; the division rounds
    // down.
    units = cell > 0 ? fontHeight * fontHeight / cell : fontHeight;
  }
  return ToPixels(units, dpi);
}

int FittedFont::SizeFor(const std::string& caption, int wanted, int width,
                        const std::function<int(int size)>& textWidthAt) {
  if (fitted_ && caption == caption_ && wanted == wanted_ && width == width_) return size_;
  // Measured while the last fit's wanted size is still the one known (Wanted).
  const int size = FittingFontSize(wanted, width, textWidthAt);
  fitted_ = true;
  caption_ = caption;
  wanted_ = wanted;
  width_ = width;
  size_ = size;
  return size;
}

std::vector<int> OpenFaceSizes::Open(int size, int fullSize) {
  std::vector<int> stale;
  // With 30 and 24 open and 30 the full size, asking for 18 returns both and leaves only 18 noted.
  if (std::any_of(open_.begin(), open_.end(),
                  [&](int open) { return open != size && open != fullSize; }))
    stale = std::exchange(open_, {});
  if (std::find(open_.begin(), open_.end(), size) == open_.end()) open_.push_back(size);
  return stale;
}

}  // namespace ui

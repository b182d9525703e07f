#pragma once
// A label's font: the size its look asks for at a density, the size fitted to its width, kept
// until what it was fitted from changes, and, for a toolkit that keeps every face it opens, the
// sizes that may be closed.
#include <functional>
#include <string>
#include <vector>

namespace ui {

// What LabelLook::FontHeight asks for at a density: a height in pixels, of a character (the
// glyphs' ascent and descent; a negative FontHeight) or of a cell (the character's and the leading
// above it; a positive one). No FontHeight (0) asks for no height: 0 pixels, the desktop's default
// size. Scaled to the density, so that the text is drawn at its size there: crisp, not stretched.
struct FontHeight {
  int Pixels = 0;
  bool Cell = false;
};
FontHeight WantedFontHeight(int fontHeight, int dpi);

// The character height in pixels at a density that FontHeight asks of a toolkit that sizes its
// faces by their character height (FLTK's pixel size). A cell height is the character height whose
// cell it is, in proportion to the cell of a face of the cell's height at the layer's density
// (cellHeightAt(size): fontHeight * fontHeight / cell; the height itself when no cell is measured);
// no FontHeight is the toolkit's default size, given in the layer's units.
int WantedCharacterHeight(int fontHeight, int dpi, int defaultHeight,
                          const std::function<int(int size)>& cellHeightAt);

// A label's fitted size (FittingFontSize), kept: found again only when the caption, the size
// wanted or the label's width changed, so that a text redrawn unchanged is not measured again.
class FittedFont {
 public:
  int SizeFor(const std::string& caption, int wanted, int width,
              const std::function<int(int size)>& textWidthAt);
  // The size the last fit was from (0 before the first): while a fit measures, the one before.
  int Wanted() const { return wanted_; }

 private:
  bool fitted_ = false;
  std::string caption_;
  int wanted_ = 0, width_ = 0, size_ = 0;
};

// The sizes a label's faces are open in, for a toolkit that keeps every face it opens and forgets
// a font's faces only all together. The label keeps two: its full size's (the size it is fitted
// from, measured at every fit) and the one it draws in. When another is open (the one a first,
// longer text was fitted to), all are closed and the one wanted is opened again.
class OpenFaceSizes {
 public:
  // A size about to be drawn or measured in, beside the label's full size: the sizes to close first
  // (every open one, or none), and the size noted as open.
  std::vector<int> Open(int size, int fullSize);
  const std::vector<int>& Sizes() const { return open_; }

 private:
  std::vector<int> open_;
};

}  // namespace ui

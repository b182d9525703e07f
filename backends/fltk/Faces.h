#pragma once
// The Xft faces FLTK draws text in. FLTK keeps every face it opens, for every size of every font
// slot, and never closes one (about 110 KiB each: the face's table of glyphs): the program closes
// the faces it no longer draws in, and Xft lets a closed face go at once.
#include <FL/Enumerations.H>

#include <string>
#include <vector>

namespace fltk_backend {

// Xft keeps no closed face for a later open of the same. Called as the display opens, before the
// first face is opened.
void KeepNoClosedFaces();

// Closes the slot's faces of these sizes and makes FLTK forget every face of the slot; the next
// text drawn in the slot opens its face again. A size FLTK never opened is opened and closed.
void CloseFaces(Fl_Font slot, const std::vector<int>& sizes);

// The text's width at a pixel size in a face of the slot's font opened for the measure and closed
// after it (matched as FLTK matches its own: the family of FLTK's name, medium, roman). A slot
// whose font is not a regular face is measured in FLTK's own, which stays open.
int MeasuredWidth(Fl_Font slot, const std::string& text, int pixelSize);

}  // namespace fltk_backend

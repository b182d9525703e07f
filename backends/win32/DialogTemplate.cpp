#include "DialogTemplate.h"

namespace {
constexpr std::size_t kItemCountWord = 4;  // after the style and the extended style
}  // namespace

win32::DialogTemplate::DialogTemplate(std::uint32_t style, std::uint32_t exStyle,
                                      std::u16string_view title, ui::Extent size,
                                      std::uint16_t pointSize, std::u16string_view face) {
  Dword(style);
  Dword(exStyle);
  words_.push_back(0);  // the items, counted as they come
  Place({0, 0, size.Width, size.Height});
  words_.push_back(0);  // no menu
  words_.push_back(0);  // the standard dialog class
  Text(title);
  words_.push_back(pointSize);
  Text(face);
}

void win32::DialogTemplate::Item(std::uint32_t style, Control control, std::u16string_view text,
                                 const ui::Rect& place, std::uint16_t id) {
  if (words_.size() % 2) words_.push_back(0);  // items start on a four-byte boundary
  Dword(style);
  Dword(0);  // no extended style
  Place(place);
  words_.push_back(id);
  words_.push_back(0xFFFF);  // the class by its atom
  words_.push_back(static_cast<std::uint16_t>(control));
  Text(text);
  words_.push_back(0);  // no creation data
  ++words_[kItemCountWord];
}

void win32::DialogTemplate::Dword(std::uint32_t value) {
  words_.push_back(static_cast<std::uint16_t>(value & 0xFFFF));
  words_.push_back(static_cast<std::uint16_t>(value >> 16));
}

void win32::DialogTemplate::Place(const ui::Rect& place) {
  // Signed 16-bit numbers, each as its word.
  for (int value : {place.Left, place.Top, place.Width, place.Height})
    words_.push_back(static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
}

void win32::DialogTemplate::Text(std::u16string_view text) {
  for (char16_t c : text) words_.push_back(c);
  words_.push_back(0);  // ends with a zero
}

#pragma once
// The Windows program's custom-time dialog as the system's dialog manager reads it from memory: a
// dialog template (DLGTEMPLATE, with DS_SETFONT's point size and face) and its items, in 16-bit
// words, every number in the order of the system's little-endian words. Texts come in UTF-16,
// converted from the program's code page; places in dialog units (ui/BoxLayout.h).
#include <cstdint>
#include <string_view>
#include <vector>

#include "Area.h"
#include "BoxLayout.h"

namespace win32 {

class DialogTemplate {
 public:
  // style carries DS_SETFONT: the face and its point size follow the title.
  DialogTemplate(std::uint32_t style, std::uint32_t exStyle, std::u16string_view title,
                 ui::Extent size, std::uint16_t pointSize, std::u16string_view face);

  // The system's predefined control classes, by their atoms.
  enum class Control : std::uint16_t { Button = 0x80, Edit = 0x81, Static = 0x82 };
  // An item, its style whole (WS_CHILD and WS_VISIBLE among it); counted in the dialog's header.
  void Item(std::uint32_t style, Control control, std::u16string_view text, const ui::Rect& place,
            std::uint16_t id);

  // Starts at a four-byte boundary, as the system needs, when held in the vector's own storage.
  const std::vector<std::uint16_t>& Words() const { return words_; }

 private:
  void Dword(std::uint32_t value);
  void Place(const ui::Rect& place);
  void Text(std::u16string_view text);

  std::vector<std::uint16_t> words_;
};

}  // namespace win32

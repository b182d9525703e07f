// The Windows program's custom-time dialog as its dialog manager reads it from memory: the header,
// the font, and each item counted and started on a four-byte boundary.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DialogTemplate.h"

namespace {

using Words = std::vector<std::uint16_t>;
using Control = win32::DialogTemplate::Control;

Words Text(const std::u16string& text) {
  Words words(text.begin(), text.end());
  words.push_back(0);
  return words;
}
Words Join(std::initializer_list<Words> parts) {
  Words all;
  for (const Words& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(DialogTemplate, TheHeaderThenEachItemCountedOnAFourByteBoundary) {
  const struct {
    std::u16string title;
    bool padded;  // the header's words are odd in number: one of padding before the item
  } cases[] = {{u"", false}, {u"T", true}, {u"Ti", false}, {u"Custom", false}, {u"Custom:", true}};
  for (const auto& c : cases) {
    win32::DialogTemplate dialog(0x80C800C0u, 0x8u, c.title, {180, 75}, 8, u"MS Shell Dlg");
    const Words header = Join({{0x00C0, 0x80C8, 0x0008, 0, 0, 0, 0, 180, 75, 0, 0},
                               Text(c.title),
                               {8},
                               Text(u"MS Shell Dlg")});
    ASSERT_EQ(dialog.Words(), header) << "no items yet";
    dialog.Item(0x50010001u, Control::Button, u"OK", {36, 48, 50, 14}, 1);
    dialog.Item(0x50800080u, Control::Edit, u"", {8, -3, 164, 12}, 101);
    Words expected = header;
    expected[4] = 2;  // the count
    if (c.padded) expected.push_back(0);
    const Words ok =
        Join({{0x0001, 0x5001, 0, 0, 36, 48, 50, 14, 1, 0xFFFF, 0x80}, Text(u"OK"), {0}});
    expected.insert(expected.end(), ok.begin(), ok.end());
    // The OK item's words are odd in number, whatever the header: the edit comes after padding.
    if (expected.size() % 2) expected.push_back(0);
    const Words edit =
        Join({{0x0080, 0x5080, 0, 0, 8, 0xFFFD, 164, 12, 101, 0xFFFF, 0x81}, Text(u""), {0}});
    expected.insert(expected.end(), edit.begin(), edit.end());
    EXPECT_EQ(dialog.Words(), expected) << c.padded;
  }
}

}  // namespace

// The desktop's settings as the Linux program reads them (the XSETTINGS property's bytes), the
// values it takes the look from, and the display's density from the X resources.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DesktopLook.h"
#include "XResources.h"
#include "XSettings.h"

namespace {
using fltk_backend::DesktopFont;
using fltk_backend::XSettingColour;
using fltk_backend::XSettingsMap;

// Writes a property as a settings manager does, in either byte order.
class Property {
 public:
  // The header takes 12 bytes: the byte order and three of padding, the serial, then the count.
  // The count is the caller's word and is not compared with what is added later, so a test can
  // write a property that lies about it.
  explicit Property(bool msbFirst, std::uint32_t count) : msbFirst_(msbFirst) {
    bytes_ = {static_cast<unsigned char>(msbFirst ? 1 : 0), 0, 0, 0};
    Card(7, 4);  // the serial
    Card(count, 4);
  }
  // The cast keeps the bit pattern, so a negative value is written in two's complement. Like the
  // other adding methods it returns the object, so that calls can be chained.
  Property& Integer(const std::string& name, std::int32_t value) {
    Header(0, name);
    Card(static_cast<std::uint32_t>(value), 4);
    return *this;
  }
  // The length written is that of the text alone; the padding after it is not counted.
  Property& String(const std::string& name, const std::string& value) {
    Header(1, name);
    Card(static_cast<std::uint32_t>(value.size()), 4);
    Text(value);
    return *this;
  }
  // Four parts of 16 bits make eight bytes, so no padding is needed.
  Property& Colour(const std::string& name, XSettingColour c) {
    Header(2, name);
    for (std::uint16_t part : {c.red, c.green, c.blue, c.alpha}) Card(part, 2);
    return *this;
  }
  // A setting of a type no manager writes.
  Property& Unknown(const std::string& name) {
    Header(3, name);
    Card(0, 4);
    return *this;
  }
  std::vector<unsigned char> Bytes() const { return bytes_; }

 private:
  // Type, an unused byte and the name's length fill four bytes, so the name starts on a multiple
  // of four, as the padding in Text needs.
  void Header(unsigned char type, const std::string& name) {
    bytes_.push_back(type);
    bytes_.push_back(0);
    Card(static_cast<std::uint32_t>(name.size()), 2);
    Text(name);
    Card(3, 4);  // the serial of its last change
  }
  // Pads by the size of the whole buffer, not of the text. The two agree because each text starts
  // on a multiple of four.
  void Text(const std::string& text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    while (bytes_.size() % 4 != 0) bytes_.push_back(0);
  }
  // Writes the lowest size bytes of value. For 0x1234 in two bytes the shifts are 8 and 0 with the
  // most significant first, giving 12 34, and 0 and 8 otherwise, giving 34 12.
  void Card(std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
      const int shift = 8 * (msbFirst_ ? size - 1 - i : i);
      bytes_.push_back(static_cast<unsigned char>(value >> shift));
    }
  }

  bool msbFirst_;
  std::vector<unsigned char> bytes_;
};

// The count of 4 must match the settings added below, or the parser refuses the property. The
// names are 13, 7, 10 and 12 bytes long, so they need 3, 1, 2 and 0 bytes of padding: every case
// there is. The negative integer checks that the sign survives.
Property Typical(bool msbFirst) {
  Property property(msbFirst, 4);
  property.String("Net/ThemeName", "Adwaita-dark")
      .Integer("Xft/DPI", -98304)
      .Colour("Gtk/Colour", {0x1234, 0x5678, 0x9abc, 0xffff})
      .String("Gtk/FontName", "Cantarell 11");
  return property;
}

TEST(XSettingsParse, ReadsIntegersStringsAndColoursInEitherByteOrder) {
  for (bool msbFirst : {false, true}) {
    const auto settings = fltk_backend::ParseXSettings(Typical(msbFirst).Bytes());
    ASSERT_TRUE(settings.has_value()) << (msbFirst ? "most" : "least") << " significant first";
    EXPECT_EQ(*settings,
              (XSettingsMap{{"Net/ThemeName", std::string("Adwaita-dark")},
                            {"Xft/DPI", std::int32_t{-98304}},
                            {"Gtk/Colour", XSettingColour{0x1234, 0x5678, 0x9abc, 0xffff}},
                            {"Gtk/FontName", std::string("Cantarell 11")}}));
  }
}

// A header that counts no settings is a valid, empty list, whereas no bytes at all mean that there
// is nothing to read. Callers get an empty map for the first and an empty optional for the second.
TEST(XSettingsParse, NoSettingsIsAnEmptyListAndNoBytesNone) {
  EXPECT_EQ(fltk_backend::ParseXSettings(Property(false, 0).Bytes()), XSettingsMap{});
  EXPECT_FALSE(fltk_backend::ParseXSettings({}).has_value());
}

TEST(XSettingsParse, MalformedBytesReadAsNothing) {
  const auto bad = [](std::vector<unsigned char> bytes) {
    return !fltk_backend::ParseXSettings(bytes).has_value();
  };
  std::vector<unsigned char> unknownOrder = Typical(false).Bytes();
  // Only 0 and 1 name a byte order.
  unknownOrder[0] = 2;
  EXPECT_TRUE(bad(unknownOrder));
  EXPECT_TRUE(bad(Property(false, 2).Integer("Xft/DPI", 1).Bytes())) << "one setting short";
  EXPECT_TRUE(bad(Property(true, 0xffffffff).Bytes())) << "a count past the end";
  EXPECT_TRUE(bad(Property(false, 1).Unknown("Gtk/Thing").Bytes())) << "an unknown type";
  std::vector<unsigned char> longString = Property(false, 1).String("Net/ThemeName", "x").Bytes();
  // The 12 bytes of the header, 4 for type and name length, 16 for the 13-byte name with its
  // padding and 4 for the serial put the string's length at byte 36.
  const std::size_t lengthAt = 4 + 4 + 4 + 4 + 16 + 4;  // after the header and its name
  // All four bytes are set, so the length is 0xffffffff in either byte order.
  for (std::size_t i = 0; i < 4; ++i) longString[lengthAt + i] = 0xff;
  EXPECT_TRUE(bad(longString)) << "a string's length past the end";
}

// Cut short anywhere, the bytes read as nothing, and nothing is read past their end (an exact
// copy on the heap, so that the sanitizer build sees any read past it).
TEST(XSettingsParse, EveryCutShortPropertyReadsAsNothing) {
  for (bool msbFirst : {false, true}) {
    // The last string is 12 bytes long and needs no padding, so even a cut of one byte takes away
    // part of a value.
    const std::vector<unsigned char> whole = Typical(msbFirst).Bytes();
    for (std::size_t length = 0; length < whole.size(); ++length) {
      const std::vector<unsigned char> cut(whole.begin(),
                                           whole.begin() + static_cast<long>(length));
      EXPECT_FALSE(fltk_backend::ParseXSettings(cut).has_value()) << "cut at " << length;
    }
  }
}

TEST(DesktopTheme, TheLookFollowsTheSettingsAndItsDefaultsAreLight) {
  const auto none = fltk_backend::LookFromSettings(std::nullopt);
  EXPECT_EQ(none.font, DesktopFont{});
  EXPECT_FALSE(none.dark);
  EXPECT_EQ(none.dpi, 0);

  // The preference alone makes the look dark, though the theme's name is a light one. Xft/DPI is
  // given in 1024ths, so 144 * 1024 reads as 144.
  const auto preferDark = fltk_backend::LookFromSettings(
      XSettingsMap{{"Net/ThemeName", std::string("Adwaita")},
                   {"Gtk/ApplicationPreferDarkTheme", std::int32_t{1}},
                   {"Xft/DPI", std::int32_t{144 * 1024}},
                   {"Gtk/FontName", std::string("Cantarell 11")}});
  EXPECT_TRUE(preferDark.dark);
  EXPECT_EQ(preferDark.dpi, 144);
  EXPECT_EQ(preferDark.font, (DesktopFont{"Cantarell", false, false, 11}));

  // A preference of 0 does not undo a dark theme name: either of the two is enough.
  EXPECT_TRUE(fltk_backend::LookFromSettings(
                  XSettingsMap{{"Net/ThemeName", std::string("Breeze-Dark")},
                               {"Gtk/ApplicationPreferDarkTheme", std::int32_t{0}}})
                  .dark);
  // A setting of the wrong type is not taken.
  const auto wrongTypes =
      fltk_backend::LookFromSettings(XSettingsMap{{"Net/ThemeName", std::int32_t{1}},
                                                  {"Gtk/FontName", XSettingColour{}},
                                                  {"Xft/DPI", std::string("192")}});
  EXPECT_FALSE(wrongTypes.dark);
  EXPECT_EQ(wrongTypes.font, DesktopFont{});
  EXPECT_EQ(wrongTypes.dpi, 0);
}

TEST(DisplayDensity, XftDpiInTheResourcesIsTheScaleInQuarterSteps) {
  // The scale is the DPI over 96, rounded to a quarter and held between 1 and 4: 144 / 96 = 1.5
  // and 100 / 96 = 1.04, which becomes 1. A value with anything after the number, such as "192
  // dpi", is refused whole. So are nan and inf, which common number parsers accept, and a refused
  // value leaves the scale at 1.
  const struct {
    const char* resources;
    double scale;
  } cases[] = {
      {"", 1},
      {"Xft.dpi:\t192\n", 2},
      {"Xft.antialias:\t1\nXft.dpi:\t144", 1.5},  // the last line without its line end
      {"  Xft.dpi :  120  \n", 1.25},             // 1.25 exactly; blanks around name and value
      {"Xft.dpi:\t100\n", 1},                     // 1.04: the nearest quarter
      {"Xft.dpi:\t96\nXft.dpi:\t288\n", 3},       // the last setting wins
      {"Xft.dpi:\t72\n", 1},                      // never below 1
      {"Xft.dpi:\t9600\n", 4},                    // nor above 4
      {"Xft.dpix:\t192\nXXft.dpi:\t192\n", 1},    // other names
      {"Xft.dpi:\n", 1},
      {"Xft.dpi:\t192 dpi\n", 1},
      {"Xft.dpi:\t-192\n", 1},
      {"Xft.dpi:\tnan\n", 1},
      {"Xft.dpi:\tinf\n", 1},
      {"Xft.dpi\t192\n", 1},  // no colon
  };
  for (const auto& c : cases)
    EXPECT_EQ(fltk_backend::ScaleFromResources(c.resources), c.scale) << c.resources;
}

}  // namespace

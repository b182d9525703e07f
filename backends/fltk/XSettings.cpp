#include "XSettings.h"

namespace fltk_backend {

namespace {
enum SettingType : unsigned char { kInteger = 0, kString = 1, kColour = 2 };
constexpr unsigned char kMostSignificantFirst = 1;  // the byte-order byte; 0 is least first

// Reads the property's fields in its byte order, never past its end: a read that would go past
// fails, and every later read fails too.
class Reader {
 public:
  Reader(std::span<const unsigned char> bytes, bool mostSignificantFirst)
      : bytes_(bytes), msbFirst_(mostSignificantFirst) {}

  bool Ok() const { return ok_; }
  std::uint8_t Card8() { return static_cast<std::uint8_t>(Number(1)); }
  std::uint16_t Card16() { return static_cast<std::uint16_t>(Number(2)); }
  std::uint32_t Card32() { return static_cast<std::uint32_t>(Number(4)); }
  std::string Text(std::uint32_t length) {
    if (!Has(length)) return {};
    std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), length);
    at_ += length;
    return text;
  }
  // Fields are padded to four bytes.
  void SkipPadding(std::uint32_t length) { Skip((4 - length % 4) % 4); }
  void Skip(std::size_t count) {
    if (Has(count)) at_ += count;
  }

 private:
  bool Has(std::size_t count) {
    ok_ = ok_ && count <= bytes_.size() - at_;
    return ok_;
  }
  std::uint32_t Number(std::size_t size) {
    if (!Has(size)) return 0;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
      const std::size_t index = msbFirst_ ? i : size - 1 - i;
      value = (value << 8) | bytes_[at_ + index];
    }
    at_ += size;
    return value;
  }

  std::span<const unsigned char> bytes_;
  bool msbFirst_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

}  // namespace

std::optional<XSettingsMap> ParseXSettings(std::span<const unsigned char> bytes) {
  if (bytes.empty() || bytes[0] > kMostSignificantFirst) return std::nullopt;
  Reader in(bytes, bytes[0] == kMostSignificantFirst);
  in.Skip(4);         // the byte order and three unused bytes
  (void)in.Card32();  // the serial: every read takes the whole property
  const std::uint32_t count = in.Card32();
  XSettingsMap settings;
  for (std::uint32_t i = 0; i < count && in.Ok(); ++i) {
    const std::uint8_t type = in.Card8();
    in.Skip(1);
    const std::uint16_t nameLength = in.Card16();
    std::string name = in.Text(nameLength);
    in.SkipPadding(nameLength);
    (void)in.Card32();  // the serial of its last change
    switch (type) {
      case kInteger:
        settings[name] = static_cast<std::int32_t>(in.Card32());
        break;
      case kString: {
        const std::uint32_t length = in.Card32();
        settings[name] = in.Text(length);
        in.SkipPadding(length);
        break;
      }
      case kColour: {
        XSettingColour colour;
        colour.red = in.Card16();
        colour.green = in.Card16();
        colour.blue = in.Card16();
        colour.alpha = in.Card16();
        settings[name] = colour;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  if (!in.Ok()) return std::nullopt;
  return settings;
}

}  // namespace fltk_backend

/*
 * Checks which typed texts count as a number of minutes. ParseMinutes gives 0 for a refusal as
 * well as for a typed zero, so its table cannot tell the two apart; the ReadMinutes test does,
 * since there a refusal is an empty optional.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DurationChoices.h"

namespace {
struct ParseCase {
  std::string text;
  std::int32_t minutes;
};

// Hexadecimal is read as 32 bits and then taken as signed, so $FFFFFFFF is -1, while a decimal
// past the range is refused and not wrapped. Leading zeros do not count towards the length:
// $000000001 has nine digits and is 1.
TEST(ParseMinutes, AcceptsWholeDecimalAndHexadecimalNumbersOnly) {
  const std::vector<ParseCase> cases = {
      // Decimal, with leading spaces only.
      {"25", 25},
      {" 25", 25},
      {"   25", 25},
      {"25 ", 0},
      {"\t25", 0},
      {"+8", 8},
      {"-5", -5},
      {"007", 7},
      {"-0", 0},
      {"2.5", 0},
      {"abc", 0},
      {"", 0},
      {"   ", 0},
      {"+", 0},
      {"-", 0},
      {"1e3", 0},
      {"--5", 0},
      {"+-5", 0},
      {"25a", 0},
      {"- 5", 0},
      {"2 5", 0},
      // The 32-bit range and one beyond each end.
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", 0},
      {"-2147483649", 0},
      {"99999999999999999999", 0},
      {"00000000002147483647", 2147483647},
      // Hexadecimal prefixes, no sign before them.
      {"$1E", 30},
      {"0x1e", 30},
      {"0X1E", 30},
      {"x1e", 30},
      {"X1e", 30},
      {" $1E", 30},
      {"-$1E", 0},
      {"+0x1E", 0},
      {"$", 0},
      {"0x", 0},
      {"x", 0},
      {"$ 1", 0},
      {"$1G", 0},
      {"$FFFFFFFF", -1},
      {"$80000000", INT32_MIN},
      {"$7FFFFFFF", 2147483647},
      {"$100000000", 0},
      {"$000000001", 1},
      {"$1E ", 0},
      {"0x0x1", 0},
      {"$$1", 0},
  };
  // The quotes make leading and trailing blanks visible in a failure.
  for (const auto& c : cases) EXPECT_EQ(ParseMinutes(c.text), c.minutes) << '"' << c.text << '"';
}
}  // namespace

namespace {
TEST(ReadMinutes, TellsAZeroFromTextThatHoldsNoNumber) {
  for (const char* zero : {"0", "-0", " 0", "$0", "0x0"})
    EXPECT_EQ(ReadMinutes(zero), std::optional<std::int32_t>(0)) << zero;
  for (const char* none : {"", "abc", "25a", "$", "--5", "2147483648", "$1FFFFFFFF"})
    EXPECT_EQ(ReadMinutes(none), std::nullopt) << none;
  EXPECT_EQ(ReadMinutes("$FFFFFFFF"), std::optional<std::int32_t>(-1));
}
}  // namespace

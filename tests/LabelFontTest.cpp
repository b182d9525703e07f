#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LabelFont.h"

namespace {

TEST(WantedFontHeight, ScalesTheLooksHeightAndKeepsWhetherItIsACellsOrACharacters) {
  const struct {
    int fontHeight, dpi, pixels;
    bool cell;
  } cases[] = {
      {-12, 96, 12, false},                         // a character's height
      {12, 96, 12, true},                           // a cell's
      {0, 96, 0, false},                            // none: the desktop's default size
      {0, 192, 0, false},   {-11, 144, 17, false},  // 16.5 pixels, rounded up
      {13, 120, 16, true},                          // 16.25
      {-8, 192, 16, false},
  };
  for (const auto& c : cases) {
    const ui::FontHeight wanted = ui::WantedFontHeight(c.fontHeight, c.dpi);
    EXPECT_EQ(wanted.Pixels, c.pixels) << c.fontHeight << " at " << c.dpi;
    EXPECT_EQ(wanted.Cell, c.cell) << c.fontHeight << " at " << c.dpi;
  }
}

TEST(WantedCharacterHeight, TakesACellHeightInProportionToTheCellMeasuredAtTheLayersSize) {
  // A face whose cell is a quarter taller than its characters; one that measures no cell.
  const auto quarterTaller = [](int size) { return size * 5 / 4; };
  const auto noCell = [](int) { return 0; };
  const struct {
    int fontHeight, dpi;
    bool measured;
    int expected;
  } cases[] = {
      {-12, 96, true, 12},   // a character height is the pixel size
      {-10, 120, true, 13},  // 12.5, rounded up
      {16, 96, true, 12},    // 16 * 16 / 20 = 12.8: the character whose cell fits in 16
      {16, 144, true, 18},   // measured at 16, then scaled
      {16, 96, false, 16},   // no cell: the height as it is
      {0, 96, true, 14},     // the toolkit's default
      {0, 192, true, 28},
  };
  for (const auto& c : cases) {
    std::vector<int> asked;
    const int height = ui::WantedCharacterHeight(c.fontHeight, c.dpi, 14, [&](int size) {
      asked.push_back(size);
      return c.measured ? quarterTaller(size) : noCell(size);
    });
    EXPECT_EQ(height, c.expected) << c.fontHeight << " at " << c.dpi;
    // Only a cell height is measured, at the look's own size.
    EXPECT_EQ(asked, c.fontHeight > 0 ? std::vector<int>{c.fontHeight} : std::vector<int>{})
        << c.fontHeight << " at " << c.dpi;
  }
}

TEST(FittedFont, FitsAgainOnlyWhenTheCaptionTheWantedSizeOrTheWidthChanged) {
  // Characters half as wide as their size.
  const auto halfAsWide = [](const std::string& text, int size) {
    return static_cast<int>(text.size()) * size / 2;
  };
  const struct {
    std::string caption;
    int wanted, width;
    bool measured;
    int size;
  } steps[] = {
      {"25:00", 20, 60, true, 20},     // the first fit: 50 pixels in 56
      {"25:00", 20, 60, false, 20},    // redrawn unchanged
      {"-100:00", 20, 60, true, 16},   // another caption: 7 characters in 56
      {"-100:00", 20, 60, false, 16},  // redrawn unchanged
      {"-100:00", 30, 60, true, 16},   // another density's size
      {"-100:00", 30, 90, true, 24},   // another width: 7 characters in 84
      {"-100:00", 30, 90, false, 24},  // redrawn unchanged
      {"25:00", 30, 90, true, 30},     // back to a short caption
      {"24:59", 30, 90, true, 30},     // another caption as long
  };
  ui::FittedFont fit;
  EXPECT_EQ(fit.Wanted(), 0);
  int previousWanted = 0;
  for (const auto& step : steps) {
    bool measured = false;
    const int size = fit.SizeFor(step.caption, step.wanted, step.width, [&](int candidate) {
      measured = true;
      // While it measures, the size known is the last fit's.
      EXPECT_EQ(fit.Wanted(), previousWanted) << step.caption;
      return halfAsWide(step.caption, candidate);
    });
    EXPECT_EQ(measured, step.measured) << step.caption << " " << step.wanted << " " << step.width;
    EXPECT_EQ(size, step.size) << step.caption << " " << step.wanted << " " << step.width;
    EXPECT_EQ(fit.Wanted(), step.wanted);
    previousWanted = step.wanted;
  }
}

TEST(FittedFont, FitsAnEmptyLabelTheFirstTime) {
  ui::FittedFont fit;
  int measured = 0;
  EXPECT_EQ(fit.SizeFor("", 0, 0,
                        [&](int) {
                          ++measured;
                          return 0;
                        }),
            1);
  EXPECT_EQ(measured, 1);
}

TEST(OpenFaceSizes, ClosesEveryFaceWhenOneIsNeitherTheFullSizeNorTheOneDrawnIn) {
  const struct {
    int size, fullSize;
    std::vector<int> closed, open;
  } steps[] = {
      {20, 20, {}, {20}},      // the full size, measured and drawn in
      {20, 20, {}, {20}},      // opened once
      {15, 20, {}, {20, 15}},  // a longer text drawn smaller: both kept
      {15, 20, {}, {20, 15}},
      {20, 20, {20, 15}, {20}},  // the text fits again: the smaller face is closed (all are)
      {30, 20, {}, {20, 30}},    // another density's full size measured, the last fit's kept
      {30, 30, {20, 30}, {30}},  // drawn in at the new size: the old one goes
      {12, 30, {}, {30, 12}},
      {11, 30, {30, 12}, {11}},  // shrunk further: the face of the size before is closed
  };
  ui::OpenFaceSizes sizes;
  for (const auto& step : steps) {
    EXPECT_EQ(sizes.Open(step.size, step.fullSize), step.closed)
        << step.size << " of " << step.fullSize;
    EXPECT_EQ(sizes.Sizes(), step.open) << step.size << " of " << step.fullSize;
  }
}

}  // namespace

/*
 * Judges text sharpness by counting colours. RenderedNotStretched enlarges the 96-DPI image to the
 * new image's size through Stretched, once per method, and compares EdgeSoftness of each result
 * with that of the new image. The functions share no state and work only on the images passed in.
 */
#include "TextSharpness.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace e2e {

int EdgeSoftness(const Image& image) {
  std::map<int, int> counts;  // by 0xRRGGBB
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      const Rgb p = image.At(x, y);
      ++counts[p.r << 16 | p.g << 8 | p.b];
    }
  // On a tie the lowest colour value wins. An empty image gives end(), which is never dereferenced
  // because the loop below then has no turns.
  const auto face = std::max_element(counts.begin(), counts.end(),
                                     [](auto& a, auto& b) { return a.second < b.second; });
  int ink = 0, soft = 0;
  for (const auto& [colour, count] : counts) {
    if (colour == 0xFF0000 || colour == 0x0000FF || colour == 0x008000)
      ink += count;
    else if (colour != face->first)
      soft += count;
  }
  // Without ink the result is huge, so a blank new image fails the comparison instead of passing
  // as perfectly sharp.
  return ink ? 100 * soft / ink : 100000;
}

Image Stretched(const Image& from, int width, int height, bool smooth) {
  std::vector<Rgb> pixels;
  const auto source = [](int to, int toSize, int fromSize) {
    // Doubling 100 pixels to 200, target 0 maps to -0.25 and target 3 to 1.25; positions can fall
    // outside the source, hence the clamps below.
    return (to + 0.5) * fromSize / toSize - 0.5;  // the pixel's centre in the source
  };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const double sx = source(x, width, from.Width()), sy = source(y, height, from.Height());
      if (!smooth) {
        pixels.push_back(from.At(std::clamp(static_cast<int>(sx + 0.5), 0, from.Width() - 1),
                                 std::clamp(static_cast<int>(sy + 0.5), 0, from.Height() - 1)));
        continue;
      }
      const int x0 = std::clamp(static_cast<int>(std::floor(sx)), 0, from.Width() - 1);
      const int y0 = std::clamp(static_cast<int>(std::floor(sy)), 0, from.Height() - 1);
      // At the last column or row both neighbours are the same pixel, so nothing beyond the edge
      // is read.
      const int x1 = std::min(x0 + 1, from.Width() - 1), y1 = std::min(y0 + 1, from.Height() - 1);
      const double fx = std::clamp(sx - x0, 0.0, 1.0), fy = std::clamp(sy - y0, 0.0, 1.0);
      const auto mix = [&](int Rgb::*channel) {
        const double top = from.At(x0, y0).*channel * (1 - fx) + from.At(x1, y0).*channel * fx;
        const double bottom = from.At(x0, y1).*channel * (1 - fx) + from.At(x1, y1).*channel * fx;
        return static_cast<int>(std::lround(top * (1 - fy) + bottom * fy));
      };
      pixels.push_back({mix(&Rgb::r), mix(&Rgb::g), mix(&Rgb::b)});
    }
  return Image(width, height, std::move(pixels));
}

testing::AssertionResult RenderedNotStretched(const Image& now, const Image& at96) {
  const int soft = EdgeSoftness(now);
  for (const bool smooth : {false, true}) {
    const int stretched = EdgeSoftness(Stretched(at96, now.Width(), now.Height(), smooth));
    // Whole-number form of soft >= 0.8 * stretched: against 50, 40 fails (200 >= 200) and 39
    // passes. Two zeros fail too.
    if (soft * 5 >= stretched * 4)
      return testing::AssertionFailure()
             << "edge softness " << soft << ", the 96-DPI text stretched "
             << (smooth ? "smoothed " : "nearest neighbour ") << stretched << " (at 96 DPI "
             << EdgeSoftness(at96) << ")";
  }
  return testing::AssertionSuccess() << "edge softness " << soft;
}

}  // namespace e2e

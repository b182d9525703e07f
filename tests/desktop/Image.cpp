/*
 * Compares an image's pixels with a colour and writes them out as a binary PPM file.
 */
#include "Image.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace e2e {

Image::Image(int width, int height, std::vector<Rgb> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

// The tolerance holds for each channel separately and is inclusive: at 60, a pixel 60 off in all
// three still counts, one 61 off in red alone does not.
int Image::Count(Rgb colour, int tolerance) const {
  int count = 0;
  for (const Rgb& p : pixels_)
    if (std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
        std::abs(p.b - colour.b) <= tolerance)
      ++count;
  return count;
}

// Here the channel differences are added up: 30 off in each makes 90 and is still background, 91
// is not. The result keeps the pixels' order, so the pixel at x, y is entry y * width + x.
std::vector<bool> Image::Shape(Rgb background) const {
  std::vector<bool> shape;
  for (const Rgb& p : pixels_)
    shape.push_back(std::abs(p.r - background.r) + std::abs(p.g - background.g) +
                        std::abs(p.b - background.b) >
                    90);
  return shape;
}

void Image::SavePpm(const std::string& path) const {
  std::ofstream file(path, std::ios::binary);
  file << "P6\n" << width_ << " " << height_ << "\n255\n";
  for (const Rgb& p : pixels_) {
    const char rgb[3] = {static_cast<char>(p.r), static_cast<char>(p.g), static_cast<char>(p.b)};
    file.write(rgb, 3);
  }
  // Stream errors stick, so this one check also catches a failed open or an earlier write.
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace e2e

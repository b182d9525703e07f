#pragma once
// What the screen or a window shows: its pixels, and what tests read from them.
#include <cstddef>
#include <string>
#include <vector>

namespace e2e {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

class Image {
 public:
  Image(int width, int height, std::vector<Rgb> pixels);
  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
  // Pixels close to the colour.
  int Count(Rgb colour, int tolerance = 60) const;
  // Which pixels differ clearly from the background: the shape of what is drawn.
  std::vector<bool> Shape(Rgb background) const;
  void SavePpm(const std::string& path) const;

 private:
  int width_, height_;
  std::vector<Rgb> pixels_;
};

}  // namespace e2e

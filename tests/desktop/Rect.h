#pragma once
// Places on an X screen, in root coordinates, as the session's parts take and give them.
#include <ostream>

namespace e2e {

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};
// How a test failure shows it.
inline void PrintTo(const Rect& r, std::ostream* out) {
  *out << r.width << "x" << r.height << "+" << r.x << "+" << r.y;
}

struct Point {
  int x, y;
};

}  // namespace e2e

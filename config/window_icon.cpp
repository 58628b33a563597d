#include <array>
#include <cstdint>

#include "app_manifest.hpp"

namespace app_config {
namespace {

constexpr int kSize = 256;

// A white sailing boat on a blue rounded square, drawn at compile time so the pixels sit in
// read-only data like any other constant.
constexpr bool in_rounded_square(int x, int y) {
  constexpr int r = 48;
  int dx = x < r ? r - x : (x >= kSize - r ? x - (kSize - r - 1) : 0);
  int dy = y < r ? r - y : (y >= kSize - r ? y - (kSize - r - 1) : 0);
  return dx * dx + dy * dy <= r * r;
}

constexpr bool in_boat(int x, int y) {
  // Hull: the lower half of a flat ellipse.
  int hx = x - 128, hy = y - 156;
  bool hull = hy >= 0 && hx * hx * 1600 + hy * hy * 7744 <= 7744 * 1600;
  // Sail: a right triangle leaning on the mast.
  bool sail = x >= 134 && y >= 52 && y <= 144 && (x - 134) * 92 <= (y - 52) * 60;
  bool jib = x <= 124 && x >= 84 && y >= 84 && y <= 144 && (124 - x) * 60 <= (y - 84) * 40;
  bool mast = x >= 126 && x <= 131 && y >= 44 && y <= 156;
  return hull || sail || jib || mast;
}

constexpr std::array<std::uint8_t, kSize * kSize * 4> draw() {
  std::array<std::uint8_t, kSize * kSize * 4> px{};
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      auto* p = &px[static_cast<std::size_t>((y * kSize + x) * 4)];
      if (!in_rounded_square(x, y)) continue;  // transparent corner
      bool white = in_boat(x, y);
      p[0] = white ? 255 : 52;
      p[1] = white ? 255 : 104;
      p[2] = white ? 255 : static_cast<std::uint8_t>(214 + y / 16);
      p[3] = 255;
    }
  }
  return px;
}

constexpr auto kPixels = draw();

}  // namespace

shell::RgbaImage window_icon() { return {kSize, kSize, kPixels}; }

}  // namespace app_config

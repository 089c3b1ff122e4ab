#pragma once

#include <cstdint>
#include <vector>

// A CPU-side RGBA image: width x height pixels, rows top to bottom, 8 bits per channel in the
// byte order R, G, B, A, not premultiplied. Art is generated into these and uploaded as sprites.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  bool empty() const { return width <= 0 || height <= 0; }
};

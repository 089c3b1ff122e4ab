#pragma once

#include <cstddef>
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

// Byte counts and offsets of RGBA buffers (Pixels and their float twins) in size_t, widened before
// the multiply so a large image cannot overflow int. Sides and coordinates are never negative here:
// every caller clips to the image first.
inline std::size_t RgbaBytes(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}
// The first byte of pixel (x, y) in a buffer `width` pixels wide.
inline std::size_t RgbaOffset(int width, int x, int y) {
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
}

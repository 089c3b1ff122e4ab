#include "platform/render/Screen.h"

namespace {
// The default window size, so layout code has sensible numbers before any presenter exists.
int screenWidth = 1280;
int screenHeight = 720;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

void Screen::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  screenWidth = width;
  screenHeight = height;
}

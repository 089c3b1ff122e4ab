#pragma once

// Size in pixels of what the frame is drawn into (the window's drawable or the off-screen
// surface). The presenter keeps it current; cameras and canvases read it to fit themselves.
class Screen {
public:
  static int width();
  static int height();
  static float aspect() { return height() > 0 ? static_cast<float>(width()) / static_cast<float>(height()) : 1.0f; }
  static void SetSize(int width, int height);
};

#pragma once

#include "platform/core/Math.h"

// How an area or a layout group of the debug GUI is framed. A transparent background draws
// nothing behind the contents.
struct GuiStyle {
  Color background{0.0f, 0.0f, 0.0f, 0.0f};
  Color border{0.0f, 0.0f, 0.0f, 0.0f};
  float padding = 0.0f;   // pixels between the frame and the contents
  float rounding = 0.0f;  // corner radius in pixels

  static GuiStyle None() { return {}; }
  // A dark translucent panel with a thin light edge, for grouping read-outs.
  static GuiStyle Box() { return {{0.08f, 0.09f, 0.12f, 0.82f}, {0.55f, 0.6f, 0.7f, 0.6f}, 6.0f, 4.0f}; }
  // The colour of a button, for a group that should read as one pressable block.
  static GuiStyle Button() { return {{0.22f, 0.36f, 0.6f, 0.9f}, {0.45f, 0.6f, 0.9f, 0.9f}, 4.0f, 3.0f}; }

  bool operator==(const GuiStyle&) const = default;
};

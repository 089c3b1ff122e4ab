#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "slot/config/MachineConfig.h"
#include "slot/reels/CylinderGeometry.h"

// Where a machine's reels stand in the slot scene's world. Reels stand side by side, centred on
// the machine's middle; each reel's rows are centred on the middle line, so a 1-2-3-2-1
// machine shows a diamond and a 3 x 5 a full rectangle.
struct ReelPlacement {
  Vector3 position{0.0f};         // of the reel object
  std::vector<float> rowHeights;  // local heights of the ray casters, top row first
  Zelto::CylinderShape shape;
  // The part of the world the reel is seen through: its column, from below its base row to
  // above its top row.
  Vector2 windowMin{0.0f};
  Vector2 windowMax{0.0f};
};

struct SlotLayout {
  std::vector<ReelPlacement> reels;
  Vector2 windowMin{0.0f};  // all the reels' windows together
  Vector2 windowMax{0.0f};
  float tileWidth = 0;
  float tileHeight = 0;  // of the tile template (the first reel's tile size)
};

// Units between the columns of neighbouring reels, beside the tile width.
inline constexpr float kReelGapX = 0.55f;

SlotLayout LayOutReels(const Zelto::MachineConfig& machine, Vector2 centre);

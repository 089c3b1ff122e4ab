#pragma once

#include <cstdint>

namespace Zelto {

// Upper bounds of the sizes and counts a machine file may ask for. Each lies well above the
// largest shipped machine (5 reels of at most 4 rows, 30 tiles, strips of 40, 30 pay rows,
// 243 lines) and what a designer would reasonably build, and low enough that no file can exhaust
// memory or time at start-up (scene objects per tile and line, the wild variants of the pay
// table) or make a frame or a spin's evaluation (every line against every row) crawl. Lines are
// the dearest: each is a scene object with a trail of dots, and 1024 of them (every line of a
// 4 x 5 machine) cost a frame about a millisecond where 4096 cost twenty. The machine-file
// README lists the bounds.
struct MachineLimits {
  static constexpr std::int32_t kSymbols = 100;  // slotIcons
  static constexpr std::int32_t kReels = 10;     // reels, and so entries of a pay row or line
  static constexpr std::int32_t kRows = 10;      // rows of one reel
  static constexpr std::int32_t kTiles = 100;    // slotTilesCount
  // symbOrder of one reel. A reel turns any strip in bounded work per frame and the payout
  // calculator counts strips of any length; the bound keeps a reel's start-up (a triple per
  // stop) and its turning angle (float degrees of whole strips) small.
  static constexpr std::int32_t kStrip = 1000;
  static constexpr std::int32_t kPayRows = 500;             // payTable
  static constexpr std::int32_t kFullPayRows = 5000;        // payTable with every row's wild variants
  static constexpr std::int32_t kScatterRows = 100;         // scatterPayTable
  static constexpr std::int32_t kEventHandlers = 16;        // names in one LineEvent or WinEvent
  static constexpr std::int32_t kLines = 1024;              // lines, authored or made by createAllPossibleLines
  static constexpr std::int32_t kCurvePoints = 64;          // handlesPositions of one line
  static constexpr std::int32_t kSpinSpeedMultiplier = 20;  // whole strips added to a main phase

  // Seconds of a reel's main phase, extra main phase and start delay: a spin far longer looks
  // like a hung machine, and a time near the float limit turns into infinity once spread.
  static constexpr float kPhaseSeconds = 60.0f;
  // A curve point may leave the reels' window by up to one window size on every side.
  static constexpr float kCurveMin = -1.0f;
  static constexpr float kCurveMax = 2.0f;
  // Tile height and gap, in reel units (the shipped tiles are 2.6 to 3.13 high).
  static constexpr float kTileSizeMin = 0.01f;
  static constexpr float kTileSizeMax = 100.0f;
  static constexpr float kGapMax = 100.0f;
};

}  // namespace Zelto

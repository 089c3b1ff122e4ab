#include <gtest/gtest.h>

#include "platform/time/Clock.h"
#include "slot/config/MachineLimits.h"
#include "slot/reels/ReelRig.h"

namespace {

using Zelto::SlotGroupBehavior;

// A strip whose neighbours differ, so a reel that lands a tile off shows it.
std::vector<std::int32_t> Strip(int length) {
  std::vector<std::int32_t> strip;
  for (int i = 0; i < length; ++i) strip.push_back((i * 7) % 9);
  return strip;
}

std::vector<std::int32_t> Strip40() { return Strip(40); }

struct FrameRateCase {
  int fps;
  bool forced;  // through `simulate`/`simPos`, as the forced-stops hook does
  EaseAnim mainType;
  float mainTime;
  int speedMultiplier;
};

// A coarse frame turns the drum by many tiles at once, most of all in the middle of an eased
// main phase; the hidden-side relabelling must keep up with every one of them, or tiles come
// round into the window still carrying the symbols of the turn before.
TEST(ReelFrameRate, EverySpinLandsOnItsTargetWhateverTheFrameDuration) {
  const FrameRateCase cases[] = {
      {5, true, EaseAnim::EaseInOutQuart, 3.2f, 1},
      {5, false, EaseAnim::EaseInOutCubic, 2.4f, 2},
      {10, true, EaseAnim::EaseInOutQuad, 3.0f, 1},
      {10, false, EaseAnim::EaseInOutQuart, 2.0f, 2},
      {20, true, EaseAnim::EaseInOutQuart, 3.2f, 1},
      {20, false, EaseAnim::EaseInOutSine, 2.4f, 1},
      {30, true, EaseAnim::EaseInOutCubic, 2.6f, 1},
      {30, false, EaseAnim::EaseInOutQuart, 2.0f, 2},
      {60, true, EaseAnim::EaseInOutQuart, 3.2f, 1},
      {60, false, EaseAnim::EaseLinear, 4.0f, 1},
      // The longest frame the frame loop lets through.
      {3, true, EaseAnim::EaseInOutQuart, 2.0f, 2},
  };
  for (const FrameRateCase& c : cases) {
    ReelRig rig(Strip40(), 3, 30, [&c](SlotGroupBehavior& reel) {
      reel.spinSpeedMultiplier = c.speedMultiplier;
      reel.simulate = c.forced;
    });
    // Seeded once the rig's engine exists: its source is the one the spins draw from.
    Random::InitState(static_cast<std::uint32_t>(c.fps * 10 + (c.forced ? 1 : 0)));
    static_cast<ManualClock&>(rig.engine.clock()).SetStep(1.0 / c.fps);
    ReelPhases phases;
    phases.mainType = c.mainType;
    phases.mainTime = c.mainTime;
    for (int spin = 0; spin < 8; ++spin) {
      // Every fourth spin goes to the stop it rests on: a whole strip and more.
      const std::int32_t target = spin % 4 == 3 ? rig.reel->currOrderPosition : Random::Range(0, 40);
      rig.reel->simPos = target;
      const std::int32_t given = c.forced ? Random::Range(0, 40) : target;  // ignored when forced
      ASSERT_EQ(rig.Spin(given, phases, 300.0), 1) << c.fps << " fps, spin " << spin;
      const std::string what = std::to_string(c.fps) + " fps, " + (c.forced ? "forced" : "random") + ", " +
                               std::string(EaseAnimName(c.mainType)) + ", spin " + std::to_string(spin);
      EXPECT_EQ(rig.reel->currOrderPosition, target) << what;
      EXPECT_EQ(rig.Base(), rig.reel->symbOrder[static_cast<std::size_t>(target)]) << what;
      ASSERT_EQ(rig.Window(), rig.ExpectedWindow(target)) << what;
    }
    for (const auto& tile : rig.reel->slotSymbols) {
      EXPECT_EQ(tile->iconID, rig.reel->symbOrder[static_cast<std::size_t>(tile->Position() % 40)]) << c.fps << " fps";
    }
  }
}

struct WholeTurnsCase {
  int tiles;
  int strip;
  int fps;
  float mainTime;  // 0: the whole main phase in one frame
};

// The fastest reel a machine may have (twenty whole strips of the longest strip added to its main
// phase) turns the drum hundreds of times in one frame when the main phase is short; the whole
// turns are relabelled at once and must leave every tile showing the strip symbol of its
// position, the window landing on the target.
TEST(ReelFrameRate, AFrameOfManyWholeDrumTurnsStillLandsOnItsTarget) {
  const WholeTurnsCase cases[] = {
      {30, 255, 60, 0.0f}, {12, 255, 3, 0.4f}, {100, 40, 60, 0.0f}, {12, 255, 10, 1.0f}, {30, 255, 3, 2.0f},
  };
  for (const WholeTurnsCase& c : cases) {
    const std::string what = std::to_string(c.tiles) + " tiles, strip " + std::to_string(c.strip) + ", " +
                             std::to_string(c.fps) + " fps, main phase " + std::to_string(c.mainTime) + " s";
    ReelRig rig(Strip(c.strip), 3, c.tiles,
                [](SlotGroupBehavior& reel) { reel.spinSpeedMultiplier = Zelto::MachineLimits::kSpinSpeedMultiplier; });
    Random::InitState(static_cast<std::uint32_t>(c.tiles * 1000 + c.strip));
    static_cast<ManualClock&>(rig.engine.clock()).SetStep(1.0 / c.fps);
    ReelPhases phases;
    phases.mainType = EaseAnim::EaseInOutQuart;
    phases.mainTime = c.mainTime;
    for (int spin = 0; spin < 4; ++spin) {
      // A drum just built has its next tile to relabel short of the turned-away line; the first
      // spin turns one tile short of a whole drum more than the whole strips.
      const std::int32_t target =
          spin == 0 ? (rig.reel->currOrderPosition + c.tiles - 1) % c.strip : Random::Range(0, c.strip);
      ASSERT_EQ(rig.Spin(target, phases, 60.0), 1) << what;
      EXPECT_EQ(rig.reel->currOrderPosition, target) << what;
      ASSERT_EQ(rig.Window(), rig.ExpectedWindow(target)) << what << ", spin " << spin;
    }
    for (const auto& tile : rig.reel->slotSymbols) {
      ASSERT_EQ(tile->iconID, rig.reel->symbOrder[static_cast<std::size_t>(tile->Position() % c.strip)]) << what;
    }
  }
}

}  // namespace

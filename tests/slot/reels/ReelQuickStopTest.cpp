// A spin cut short by a quick stop, or played at the turbo share of its times, must leave the
// reel exactly where the full spin leaves it: on the same stop, showing the same window, and
// ready for the next spin.
#include <cmath>

#include <gtest/gtest.h>

#include "slot/reels/ReelRig.h"

namespace {

using Zelto::SlotGroupBehavior;

std::vector<std::int32_t> QuickStopStrip(int length) {
  std::vector<std::int32_t> strip;
  for (int i = 0; i < length; ++i) strip.push_back((i * 3 + i / 7) % 7);
  return strip;
}

// The drum's angle apart from whole turns, in degrees within (-180, 180].
double AngleApart(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d <= -180.0) d += 360.0;
  return d;
}

struct QuickStopCase {
  const char* moment;
  int frames;  // after the spin starts
  int stripLength;
  int speedMultiplier;
};

// Where each spin of a series left the reel.
struct Landing {
  std::vector<std::int32_t> window;
  double angle;
  std::int32_t stop;
};

// Spins to each target in turn, quick-stopped `stopAfter` frames into each spin (never with -1),
// and checks on the way that each spin completes exactly once.
std::vector<Landing> PlaySeries(const QuickStopCase& c, int stopAfter) {
  ReelRig rig(QuickStopStrip(c.stripLength), 3, 30, [&c](SlotGroupBehavior& reel) {
    reel.spinSpeedMultiplier = c.speedMultiplier;
    reel.spinStartDelay = 0.2f;
  });
  Random::InitState(11);  // the rig's engine brings its own random source
  ReelPhases phases;
  phases.mainRandomize = 0.0f;
  std::vector<Landing> landings;
  for (const std::int32_t target : {9, 2, 2, 16}) {
    if (stopAfter < 0) {
      EXPECT_EQ(rig.Spin(target, phases), 1);
    } else {
      int completions = 0;
      rig.reel->NextRotateCylinderEase(phases.mainType, phases.inType, phases.outType, phases.mainTime,
                                       phases.mainRandomize, phases.inTime, phases.outTime, phases.inAngle,
                                       phases.outAngle, target, [&completions] { ++completions; });
      rig.engine.RunFrames(stopAfter);
      EXPECT_EQ(completions, 0) << "target " << target;
      EXPECT_TRUE(rig.reel->QuickStop());
      EXPECT_EQ(completions, 1) << "the completion runs with the stop";
      EXPECT_FALSE(rig.reel->Spinning());
      rig.engine.RunFrames(400);
      EXPECT_EQ(completions, 1) << "nothing of the stopped spin runs later";
    }
    EXPECT_EQ(rig.Window(), rig.ExpectedWindow(target)) << "target " << target;
    landings.push_back({rig.Window(), rig.reel->cylinderAngle(), rig.reel->currOrderPosition});
  }
  // Every tile still shows the strip symbol of its position number.
  for (const auto& tile : rig.reel->slotSymbols) {
    EXPECT_EQ(tile->iconID, rig.reel->symbOrder[static_cast<std::size_t>(tile->Position() % c.stripLength)]);
  }
  return landings;
}

// The spins start after a start delay of 0.2 s, wind up for 0.3 s, turn for 4 s and settle for
// 0.3 s: a stop is pressed in each of these phases, and each spin of the series starts where the
// quick stop left the one before.
TEST(ReelQuickStop, LandsOnTheStopAndWindowOfTheFullSpinInEveryPhase) {
  const QuickStopCase cases[] = {
      {"in the start delay", 3, 40, 1},       {"in the wind-up", 20, 40, 1},
      {"early in the main phase", 45, 40, 1}, {"late in the main phase", 250, 40, 1},
      {"in the settle-back", 282, 40, 1},     {"strip shorter than the drum", 60, 17, 2},
      {"no extra strips", 60, 40, 0},         {"many strips", 120, 40, 6},
  };
  for (const QuickStopCase& c : cases) {
    SCOPED_TRACE(c.moment);
    const std::vector<Landing> full = PlaySeries(c, -1);
    const std::vector<Landing> hurried = PlaySeries(c, c.frames);
    ASSERT_EQ(hurried.size(), full.size());
    for (std::size_t i = 0; i < full.size(); ++i) {
      EXPECT_EQ(hurried[i].stop, full[i].stop) << "spin " << i;
      EXPECT_EQ(hurried[i].window, full[i].window) << "spin " << i;
      EXPECT_NEAR(AngleApart(hurried[i].angle, full[i].angle), 0.0, 1e-3) << "spin " << i;
    }
  }
}

TEST(ReelQuickStop, StopsNothingAtRestAfterACancelOrWithoutATarget) {
  ReelRig rig(QuickStopStrip(40), 3);
  EXPECT_FALSE(rig.reel->QuickStop()) << "a reel at rest";
  ASSERT_EQ(rig.Spin(5), 1);
  EXPECT_FALSE(rig.reel->QuickStop()) << "a spin that has ended";

  int completions = 0;
  const auto count = [&completions] { ++completions; };
  rig.reel->NextRotateCylinderEase(EaseAnim::EaseLinear, EaseAnim::EaseLinear, EaseAnim::EaseLinear, 4.0f, 0.0f, 0.3f,
                                   0.3f, 7.0f, 7.0f, 12, count);
  rig.engine.RunFrames(60);
  rig.reel->CancelRotation();
  const double angle = rig.reel->cylinderAngle();
  EXPECT_FALSE(rig.reel->QuickStop()) << "a cancelled spin";
  EXPECT_EQ(rig.reel->cylinderAngle(), angle);

  EXPECT_EQ(completions, 0);
}

TEST(ReelQuickStop, ASpinGivenItsTargetLateStopsOnceItTurnsTowardsIt) {
  ReelRig rig(QuickStopStrip(40), 3);
  int completions = 0;
  rig.reel->NextRotateCylinderEase(EaseAnim::EaseLinear, EaseAnim::EaseLinear, EaseAnim::EaseLinear, 2.0f, 0.0f, 0.3f,
                                   0.3f, 7.0f, 7.0f, -1, [&completions] { ++completions; });
  rig.engine.RunFrames(60);
  EXPECT_FALSE(rig.reel->QuickStop()) << "a spin still waiting for its target";
  rig.reel->SetNextOrder(21);
  EXPECT_FALSE(rig.reel->QuickStop()) << "the turn of the wait goes on to the end of its strip";
  rig.engine.RunFrames(60 * 2);  // into the main phase towards the late target
  EXPECT_TRUE(rig.reel->QuickStop());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(rig.reel->currOrderPosition, 21);
  EXPECT_EQ(rig.Window(), rig.ExpectedWindow(21));
}

// With a quarter share every phase takes a quarter of its time, the start delay and the reel's
// own extra main time included; the random draws and so the turns are the full spin's.
TEST(ReelQuickStop, AShareOfTheTimesTurnsTheSameWayInThatShareOfTheTime) {
  const auto configure = [](SlotGroupBehavior& reel) {
    reel.spinStartDelay = 0.4f;
    reel.spinStartRandomize = 10;
    reel.addRotateTime = 1.0f;
  };
  struct Run {
    double seconds = 0;
    double turned = 0;
    std::vector<std::int32_t> window;
  };
  const auto play = [&configure](float share) {
    ReelRig rig(QuickStopStrip(40), 3, 30, configure);
    Random::InitState(5);
    TurnMeter meter(*rig.reel);
    int frames = 0;
    EXPECT_EQ(rig.Spin(
                  23, {}, 20.0, [&] { meter.Sample(), ++frames; }, share),
              1);
    return Run{frames / 60.0, meter.total, rig.Window()};
  };
  const Run full = play(1.0f);
  const Run turbo = play(0.25f);
  // Each of the four phases may end up to a frame later than its time.
  EXPECT_NEAR(turbo.seconds, full.seconds / 4.0, 4.0 / 60.0);
  EXPECT_GT(full.seconds, 5.0);
  EXPECT_NEAR(turbo.turned, full.turned, 1e-3);
  EXPECT_EQ(turbo.window, full.window);
}

}  // namespace

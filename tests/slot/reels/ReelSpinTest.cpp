/*
 * Spins a single reel on the manual clock and checks where it lands, how far and how fast it
 * turns, when tiles get new labels, and what an interruption leaves behind. ReelRig builds the
 * drum and runs the frames, and its ExpectedWindow works out from the strip what the ray casters
 * should find. TurnMeter adds up the signed turn frame by frame, so whole turns count; forward is
 * negative, and the wind-up is positive. Expected frame numbers assume 60 frames a second.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "slot/config/MachineLimits.h"
#include "slot/reels/CylinderGeometry.h"
#include "slot/reels/ReelRig.h"

namespace {

using Zelto::SlotGroupBehavior;

// With 8 kinds neighbours differ, as the id steps by 5, or by 6 where i / kinds goes up. With 6
// kinds that larger step comes back to the same id: indices 5 and 6 are both 1.
std::vector<std::int32_t> SpinStrip(int length, int kinds) {
  std::vector<std::int32_t> strip;
  for (int i = 0; i < length; ++i) strip.push_back((i * 5 + i / kinds) % kinds);
  return strip;
}

struct LandingCase {
  int rows;
  int stripLength;
  int speedMultiplier;
};

TEST(ReelSpin, EverySpinLandsWithTheTargetOnTheBaseRow) {
  // The strips cover the drum's 30 tiles being more than, equal to and fewer than the symbols;
  // with 17 the drum carries some strip indices twice. A multiplier of 0 adds no whole strip to
  // the turn.
  const LandingCase cases[] = {
      {3, 40, 1},   {3, 40, 0},
      {1, 40, 2},   {4, 40, 1},
      {3, 30, 1},   {3, 17, 1},
      {3, 1000, 1}, {3, Zelto::MachineLimits::kStrip, Zelto::MachineLimits::kSpinSpeedMultiplier}};
  for (const LandingCase& c : cases) {
    Random::InitState(static_cast<std::uint32_t>(c.rows * 100 + c.stripLength + c.speedMultiplier));
    ReelRig rig(SpinStrip(c.stripLength, 8), c.rows, 30,
                [&c](SlotGroupBehavior& reel) { reel.spinSpeedMultiplier = c.speedMultiplier; });
    ReelPhases quick;  // a shorter main phase, still well below one tile per frame
    quick.mainTime = 2.5f;
    for (int spin = 0; spin < 10; ++spin) {
      // Every fourth spin goes to the stop it rests on: a whole strip.
      const std::int32_t target = spin % 4 == 3 ? rig.reel->currOrderPosition : Random::Range(0, c.stripLength);
      // A spin starts from the stop the last one left, so a failure ends the test instead of
      // spoiling the spins after it.
      ASSERT_EQ(rig.Spin(target, quick), 1) << "spin " << spin;
      EXPECT_EQ(rig.reel->currOrderPosition, target);
      ASSERT_EQ(rig.Window(), rig.ExpectedWindow(target))
          << c.rows << " rows, strip " << c.stripLength << ", x" << c.speedMultiplier << ", spin " << spin;
    }
  }
}

struct DistanceCase {
  std::int32_t target;
  int speedMultiplier;
  int tiles;
};

// The distance is the way forward to the target, from 1 tile up to a whole strip, plus
// speedMultiplier strips. Target 6 at x2 is 1 + 2 * 30 = 61 tiles, or 732 degrees.
TEST(ReelSpin, AReelTurnsForwardToItsTargetPlusWholeStrips) {
  // At rest on 5 of a 30-symbol strip: 5 again costs a whole strip, 6 one tile, 4 all but one.
  const DistanceCase cases[] = {{5, 1, 60}, {6, 1, 31}, {5, 0, 30}, {6, 0, 1}, {4, 0, 29}, {6, 2, 61}};
  for (const DistanceCase& c : cases) {
    ReelRig rig(SpinStrip(30, 6), 3, 30,
                [&c](SlotGroupBehavior& reel) { reel.spinSpeedMultiplier = c.speedMultiplier; });
    ASSERT_EQ(rig.Spin(5), 1);
    // Created after the first spin, so only the turn from stop 5 is counted. The wind-up and the
    // settle-back cancel out against the longer main turn and leave no trace in the total.
    TurnMeter meter(*rig.reel);
    ASSERT_EQ(rig.Spin(c.target, {}, 20.0, [&meter] { meter.Sample(); }), 1);
    EXPECT_NEAR(meter.total, -12.0 * c.tiles, 1e-3) << "target " << c.target << " x" << c.speedMultiplier;
    EXPECT_EQ(rig.Window(), rig.ExpectedWindow(c.target));
  }
}

// A spread of 50 percent would allow delays from 0.25 s to 0.75 s; held to 20 percent, a delay of
// 0.5 s stays within 0.4 s and 0.6 s.
TEST(ReelSpin, TheStartDelaySpreadIsClampedToTwentyPercent) {
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    Random::InitState(seed);
    ReelRig rig(SpinStrip(30, 6), 3, 30, [](SlotGroupBehavior& reel) {
      reel.spinStartDelay = 0.5f;
      reel.spinStartRandomize = 50;
    });
    rig.reel->NextRotateCylinderEase(EaseAnim::EaseLinear, EaseAnim::EaseLinear, EaseAnim::EaseLinear, 4, 0, 0.3f, 0.3f,
                                     7, 7, 3, {});
    int frames = 0;
    // A new drum rests at exactly 0, so the first other angle marks the start of the wind-up. The
    // cap of 120 frames ends the loop if the reel never moves.
    while (rig.reel->cylinderAngle() == 0.0 && frames < 120) {
      rig.engine.Frame();
      ++frames;
    }
    const double started = frames / 60.0;
    EXPECT_GE(started, 0.4) << "seed " << seed;
    // Movement shows only once a frame has run, which can add up to one frame to the delay.
    EXPECT_LE(started, 0.6 + 1.0 / 60.0) << "seed " << seed;
  }
}

struct EaseCase {
  EaseAnim windUp;
  EaseAnim main;
  double windUpShareAtHalf;  // of the wind-up angle, half way through the wind-up
  double mainShareAtHalf;    // of the main travel, half way through the main phase
};

TEST(ReelSpin, PhasesFollowTheirTimesAndEasings) {
  // The shares are the curves at one half: ease-out quad gives 1 - 0.5 * 0.5 = 0.75, ease-in cubic
  // 0.5 cubed = 0.125.
  const EaseCase cases[] = {{EaseAnim::EaseLinear, EaseAnim::EaseLinear, 0.5, 0.5},
                            {EaseAnim::EaseOutQuad, EaseAnim::EaseInQuad, 0.75, 0.25},
                            {EaseAnim::EaseInCubic, EaseAnim::EaseOutCubic, 0.125, 0.875}};
  for (const EaseCase& c : cases) {
    ReelRig rig(SpinStrip(30, 6), 3);
    ReelPhases phases;
    phases.inType = c.windUp;
    phases.mainType = c.main;
    phases.mainRandomize = 0;
    TurnMeter meter(*rig.reel);
    int frame = 0;
    int completions = 0;
    const double travel = 12.0 * (10 + 30);  // to strip index 10, plus one strip
    // The main phase first takes back the 7 degrees of wind-up and then overshoots the stop by 7,
    // which the settle-back returns: 480 + 14 = 494 degrees.
    const double mainTurn = travel + 14.0;
    rig.reel->NextRotateCylinderEase(phases.mainType, phases.inType, phases.outType, 4.0f, 0.0f, 0.3f, 0.3f, 7.0f, 7.0f,
                                     10, [&completions] { ++completions; });
    // Takes a frame number counted from the start of the spin, not a number of frames to add, so
    // the checks below read as a timeline.
    const auto runTo = [&](int lastFrame) {
      for (; frame < lastFrame; ++frame) {
        rig.engine.Frame();
        meter.Sample();
      }
    };
    runTo(9);  // half of the 0.3 s wind-up
    EXPECT_NEAR(meter.total, 7.0 * c.windUpShareAtHalf, 1e-3) << EaseAnimName(c.windUp);
    runTo(18);
    EXPECT_NEAR(meter.total, 7.0, 1e-3);
    // The main phase starts on the frame after the wind-up ends and lasts 240 frames.
    runTo(19 + 120);
    // Linear easing gives 7 - 494 * 0.5 = -240 degrees. The tolerance of 1 percent is 4.94
    // degrees, a little over two frames of turn at this point.
    EXPECT_NEAR(meter.total, 7.0 - mainTurn * c.mainShareAtHalf, mainTurn * 0.01) << EaseAnimName(c.main);
    runTo(19 + 240);
    EXPECT_NEAR(meter.total, -travel - 7.0, 1e-2);
    EXPECT_EQ(completions, 0);
    runTo(19 + 240 + 9);
    EXPECT_NEAR(meter.total, -travel - 3.5, 1e-2);  // half of the settle-back
    // The settle-back takes 18 frames; the other two leave room for the completion to run.
    runTo(19 + 240 + 20);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(meter.total, -travel, 1e-3);
    // Sixty more frames show that the completion does not run a second time.
    runTo(19 + 240 + 80);
    EXPECT_EQ(completions, 1);
  }
}

TEST(ReelSpin, SimulateLandsOnSimPosWhateverTheTarget) {
  ReelRig rig(SpinStrip(40, 8), 3, 30, [](SlotGroupBehavior& reel) {
    reel.simulate = true;
    reel.simPos = 11;
  });
  ASSERT_EQ(rig.Spin(3), 1);
  EXPECT_EQ(rig.reel->currOrderPosition, 11);
  EXPECT_EQ(rig.Window(), rig.ExpectedWindow(11));
}

// A target of -1 starts the spin without a stop; the reel goes on turning until SetNextOrder gives
// one. Only the first call counts, which the differing targets 9 and 4 bring out.
TEST(ReelSpin, WithoutATargetTheReelKeepsTurningUntilOneIsSet) {
  ReelRig rig(SpinStrip(40, 8), 3);
  int completions = 0;
  rig.reel->NextRotateCylinderEase(EaseAnim::EaseLinear, EaseAnim::EaseLinear, EaseAnim::EaseLinear, 2.0f, 0.0f, 0.3f,
                                   0.3f, 7.0f, 7.0f, -1, [&completions] { ++completions; });
  TurnMeter meter(*rig.reel);
  for (int i = 0; i < 60 * 7; ++i) {
    rig.engine.Frame();
    meter.Sample();
  }
  EXPECT_EQ(completions, 0);
  EXPECT_LT(meter.total, -12.0 * 40 * 3);  // three whole strips while waiting
  rig.reel->SetNextOrder(9);
  rig.reel->SetNextOrder(4);  // ignored: the target is given
  for (int i = 0; i < 60 * 10 && completions == 0; ++i) rig.engine.Frame();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(rig.reel->currOrderPosition, 9);
  EXPECT_EQ(rig.Window(), rig.ExpectedWindow(9));
}

// The drum's tile offsets from its axis, per tile: whether it lies well inside the viewer's side.
bool InView(const SlotGroupBehavior& reel, const Zelto::SlotSymbol& tile) {
  // The viewer looks from -z, so a tile counts as in view when it is less than 45 degrees from the
  // front, above or below. Four rows reach only 18 degrees each way, which leaves a wide margin
  // around the window.
  const Vector3 fromAxis = tile.transform().position() - reel.TilesGroup->transform().position();
  return fromAxis.z < -reel.shape().radius * std::cos(glm::radians(45.0f));
}

TEST(ReelSpin, TilesAreRelabelledOneAtATimeAndOnlyOnTheHiddenSide) {
  ReelRig rig(SpinStrip(40, 8), 4);
  struct Label {
    std::int32_t position, icon;
  };
  std::vector<Label> before;
  const auto snapshot = [&rig] {
    std::vector<Label> labels;
    for (const auto& tile : rig.reel->slotSymbols) labels.push_back({tile->Position(), tile->iconID});
    return labels;
  };
  // The baseline has to be taken before the first frame, as check compares each frame with the one
  // before it.
  before = snapshot();
  int relabels = 0;
  const auto check = [&] {
    const std::vector<Label> now = snapshot();
    int changed = 0;
    for (std::size_t k = 0; k < now.size(); ++k) {
      // The position is compared as well as the icon, because a relabelled tile may be given the
      // same icon again.
      if (now[k].position == before[k].position && now[k].icon == before[k].icon) continue;
      ++changed;
      EXPECT_FALSE(InView(*rig.reel, *rig.reel->slotSymbols[k])) << "tile " << k << " relabelled in view";
    }
    // The longest of these spins turns 80 tiles in about 240 frames, a third of a tile per frame,
    // so one relabelling per frame is enough to keep up.
    EXPECT_LE(changed, 1);
    relabels += changed;
    before = now;
  };
  for (std::int32_t target : {7, 7, 39, 0, 22}) ASSERT_EQ(rig.Spin(target, {}, 20.0, check), 1);
  // Guards against the checks passing because nothing changed: the five spins turn 47 + 80 + 72 +
  // 41 + 62 = 302 tiles.
  EXPECT_GT(relabels, 100);
  // Every tile still shows the strip symbol of its position number.
  for (const auto& tile : rig.reel->slotSymbols) EXPECT_EQ(tile->iconID, rig.reel->symbOrder[tile->Position() % 40]);
}

TEST(ReelSpin, ChangeIconLeavesTilesInViewAlone) {
  ReelRig rig(SpinStrip(40, 8), 3);
  // Tile 0 is next in line but sits one tile below the front, so the call changes nothing and the
  // index stays at 0.
  rig.reel->ChangeIcon();
  EXPECT_EQ(rig.reel->nextReelSymbolToChange, 0);
  // Turn the drum by hand until tiles 0 to 3 have gone round below the window.
  rig.reel->TilesGroup->transform().SetLocalRotation(Zelto::RotationAboutX(-100.0));
  // Tile 0 now lies 12 + 100 = 112 degrees below the front. It takes position 30, the first one
  // after the 0 to 29 handed out at the build.
  rig.reel->ChangeIcon();
  EXPECT_EQ(rig.reel->nextReelSymbolToChange, 1);
  EXPECT_EQ(rig.reel->slotSymbols[0]->Position(), 30);
  EXPECT_EQ(rig.reel->slotSymbols[0]->iconID, rig.reel->symbOrder[30]);
  // The drum has not moved since, yet tile 1 is already out of view too, so a further call
  // relabels it and both counters go up by one.
  rig.reel->ChangeIcon();
  EXPECT_EQ(rig.reel->slotSymbols[1]->Position(), 31);
  EXPECT_EQ(rig.reel->nextReelSymbolToSet, 32);
}

enum class Interrupt { Cancel, Disable, Destroy };

TEST(ReelSpin, AnInterruptedSpinStopsWhereItIsWithoutCompleting) {
  for (Interrupt how : {Interrupt::Cancel, Interrupt::Disable, Interrupt::Destroy}) {
    ReelRig rig(SpinStrip(40, 8), 3);
    int completions = 0;
    rig.reel->NextRotateCylinderEase(EaseAnim::EaseLinear, EaseAnim::EaseLinear, EaseAnim::EaseLinear, 4.0f, 0.1f, 0.3f,
                                     0.3f, 7.0f, 7.0f, 12, [&completions] { ++completions; });
    // At 1.5 s the reel is past its wind-up of 0.3 s and well inside the main phase.
    rig.engine.RunFrames(90);
    // Taken before the interruption, because rig.reel is a plain pointer and must not be used once
    // the object is destroyed; the Ref can still be asked whether the reel exists.
    Ref<SlotGroupBehavior> reel(rig.reel);
    const double angle = rig.reel->cylinderAngle();
    if (how == Interrupt::Cancel) rig.reel->CancelRotation();
    if (how == Interrupt::Disable) rig.reel->SetEnabled(false);
    if (how == Interrupt::Destroy) Destroy(*rig.reelObject);
    // Ten seconds is longer than the whole spin would have taken, so a completion that was merely
    // late would show up here.
    rig.engine.RunFrames(600);
    EXPECT_EQ(completions, 0) << static_cast<int>(how);
    if (how != Interrupt::Destroy) {
      // Compared exactly: not even one more step of the turn may follow the interruption.
      EXPECT_EQ(rig.reel->cylinderAngle(), angle);
    } else {
      EXPECT_FALSE(reel);
    }
  }
}

}  // namespace

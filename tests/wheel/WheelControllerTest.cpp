/*
 * Checks a spin of the wheel from start to payout, mostly on an eight-sector wheel from WheelParts
 * and a stepped clock. Setting simulate and simPos fixes the sector a spin stops on; otherwise
 * StartSpin takes the sector drawn in the last frame. A spin winds up backwards, makes the main
 * turn past its sector, settles back and then hands the prize to the callback. With the defaults
 * that takes 1.4 s, and the waits in the tests are chosen around this time. The pointer, lamps,
 * highlight and sounds are checked against the same phases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "WheelRig.h"
#include "platform/random/Random.h"
#include "slot_ui/sound/SlotSoundController.h"

namespace {

using ZeltoFW::WheelController;

// Sector i holds (i + 1) * 100 coins, so a prize tells which sector paid it; one sector spans 360
// / 8 = 45 degrees.
const std::vector<std::int32_t> kEight{100, 200, 300, 400, 500, 600, 700, 800};

struct Wheel : ::testing::Test {
  WheelEngine rig;
  WheelParts parts{kEight};
  WheelController& wheel = *parts.wheel;

  Wheel() { rig.engine.Frame(); }

  // A spin in test mode onto `sector`, run to its end.
  void SpinOnto(std::int32_t sector, WheelController::CompleteCallBack done = {}) {
    wheel.simulate = true;
    wheel.simPos = sector;
    wheel.StartSpin(std::move(done));
    // Longer than the 1.4 s of a default spin, so the wheel has stopped and currSector is up to
    // date on return.
    rig.Run(2.0);
  }
};

TEST(WheelValidate, ClampsEveryLimitAndKeepsTheTestSectorOnTheWheel) {
  struct Case {
    const char* name;
    std::function<void(WheelController&)> set;
    std::function<float(const WheelController&)> get;
    float expected;
  };
  // A case puts one value outside its range, runs Validate and reads it back: a wind-up angle of
  // 20 comes back as 10, and test sector 9 of 8 as 7, the last index.
  const std::vector<Case> cases{
      {"wind-up angle 20", [](WheelController& w) { w.inRotAngle = 20; }, [](auto& w) { return w.inRotAngle; }, 10},
      {"main time 0", [](WheelController& w) { w.mainRotTime = 0; }, [](auto& w) { return w.mainRotTime; }, 0.1f},
      {"wind-up time 3", [](WheelController& w) { w.inRotTime = 3; }, [](auto& w) { return w.inRotTime; }, 1},
      {"wind-up time -1", [](WheelController& w) { w.inRotTime = -1; }, [](auto& w) { return w.inRotTime; }, 0},
      {"settle angle -4", [](WheelController& w) { w.outRotAngle = -4; }, [](auto& w) { return w.outRotAngle; }, 0},
      {"settle time 2", [](WheelController& w) { w.outRotTime = 2; }, [](auto& w) { return w.outRotTime; }, 1},
      {"start delay -1", [](WheelController& w) { w.spinStartDelay = -1; }, [](auto& w) { return w.spinStartDelay; },
       0},
      {"extra turns 0", [](WheelController& w) { w.spinSpeedMultiplier = 0; },
       [](auto& w) { return static_cast<float>(w.spinSpeedMultiplier); }, 1},
      {"blinks -3", [](WheelController& w) { w.lightBlinkCount = -3; },
       [](auto& w) { return static_cast<float>(w.lightBlinkCount); }, 0},
      {"test sector 9 of 8",
       [](WheelController& w) {
         w.simulate = true;
         w.simPos = 9;
       },
       [](auto& w) { return static_cast<float>(w.simPos); }, 7},
      {"test sector -2",
       [](WheelController& w) {
         w.simulate = true;
         w.simPos = -2;
       },
       [](auto& w) { return static_cast<float>(w.simPos); }, 0},
  };
  for (const Case& c : cases) {
    WheelEngine rig;
    WheelParts parts{kEight};
    c.set(*parts.wheel);
    parts.wheel->Validate();
    EXPECT_FLOAT_EQ(c.get(*parts.wheel), c.expected) << c.name;
  }
}

TEST_F(Wheel, TheAngleToTheNextSectorGoesForwardsAndTheSameSectorIsAFullTurn) {
  struct Case {
    std::int32_t current, next;
    float degrees;
  };
  // The way is counted forwards in sectors, modulo 8: 6 to 2 is 2 - 6 + 8 = 4 sectors of 45
  // degrees, which makes 180. Staying at 3 gives 360, not 0.
  for (const Case& c : {Case{6, 2, 180}, Case{2, 6, 180}, Case{0, 1, 45}, Case{7, 0, 45}, Case{3, 3, 360}}) {
    wheel.currSector = c.current;
    EXPECT_FLOAT_EQ(wheel.GetAngleToNextSector(c.next), c.degrees) << c.current << " -> " << c.next;
  }
}

TEST_F(Wheel, ASpinTurnsExactlyTheAngleToItsSectorPlusTheExtraTurnsAndLeavesItUnderThePointer) {
  struct Case {
    std::int32_t from, to, extraTurns;
    double degrees;
  };
  // 0 to 5 with three extra turns is 5 * 45 + 3 * 360 = 1305; 3 to 3 with one is 360 + 360 = 720.
  for (const Case& c : {Case{6, 2, 1, 540}, Case{3, 3, 1, 720}, Case{3, 3, 2, 1080}, Case{0, 5, 3, 1305}}) {
    SpinOnto(c.from);
    ASSERT_EQ(wheel.currSector, c.from);
    wheel.spinSpeedMultiplier = c.extraTurns;
    // The first spin has already turned the reel, so the second one is measured as a difference.
    const double before = wheel.ReelAngle();
    SpinOnto(c.to);
    EXPECT_EQ(wheel.ReelAngle() - before, c.degrees) << c.from << " -> " << c.to;
    EXPECT_EQ(wheel.currSector, c.to);
    EXPECT_FALSE(wheel.IsSpinning());
    // The sector the wheel names is the one the pointer (straight up) shows.
    const Vector3 label = parts.LabelOffset(static_cast<std::size_t>(c.to));
    // The labels are laid out 4 units from the centre, so the one under the pointer is near (0,
    // 4).
    EXPECT_NEAR(label.x, 0.0f, 1e-3f) << c.to;
    EXPECT_GT(label.y, 3.9f) << c.to;
  }
}

TEST_F(Wheel, TheSpinWindsUpBackwardsTurnsPastTheSectorAndSettlesBack) {
  wheel.simulate = true;
  wheel.simPos = 2;
  wheel.StartSpin();
  double lowest = 0, highest = 0;
  // A hundred frames are 2 s. From sector 0 the target is 2 * 45 + 360 = 450; five degrees back
  // from the start and five beyond the target give the extremes -5 and 455.
  for (int frame = 0; frame < 100; ++frame) {
    rig.engine.Frame();
    lowest = std::min(lowest, wheel.ReelAngle());
    highest = std::max(highest, wheel.ReelAngle());
  }
  EXPECT_NEAR(lowest, -5.0, 1e-3);           // the wind-up
  EXPECT_NEAR(highest, 90 + 360 + 5, 1e-3);  // the overshoot
  EXPECT_EQ(wheel.ReelAngle(), 450.0);
}

TEST_F(Wheel, TheCallbackGetsTheSectorsPrizeWhenTheWheelHasStoppedAndOnlyOnce) {
  parts.sectors[4]->bigWin = true;
  std::vector<std::int32_t> paid;
  std::vector<bool> big;
  int results = 0;
  wheel.resultEvent.Add([&results] { ++results; });
  wheel.simulate = true;
  wheel.simPos = 4;
  wheel.StartSpin([&](std::int32_t coins, bool isBigWin) {
    paid.push_back(coins);
    big.push_back(isBigWin);
  });
  rig.Run(1.3);
  EXPECT_TRUE(paid.empty());  // the defaults take 1.4 s
  rig.Run(0.2);
  EXPECT_EQ(paid, std::vector<std::int32_t>{500});
  EXPECT_EQ(big, std::vector<bool>{true});
  EXPECT_EQ(results, 1);
  rig.Run(5.0);
  EXPECT_EQ(paid.size(), 1u);
  EXPECT_TRUE(parts.button->interactable);
}

TEST_F(Wheel, ASecondStartDuringTheSpinIsIgnored) {
  int paid = 0;
  wheel.simulate = true;
  wheel.simPos = 1;
  wheel.StartSpin([&paid](std::int32_t, bool) { ++paid; });
  rig.Run(0.5);
  EXPECT_FALSE(parts.button->interactable);
  wheel.simPos = 5;
  // The second callback adds 100, so paid tells which one ran; simPos changes too, to show that
  // the target is fixed when the spin starts.
  wheel.StartSpin([&paid](std::int32_t, bool) { paid += 100; });
  parts.button->OnClickEvent();  // locked while turning
  rig.Run(2.0);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(wheel.currSector, 1);
  EXPECT_EQ(wheel.ReelAngle(), 45.0 + 360.0);
}

TEST_F(Wheel, DestroyingTheWheelDuringASpinCancelsItAndPaysNothing) {
  int paid = 0;
  wheel.StartSpin([&paid](std::int32_t, bool) { ++paid; });
  rig.Run(0.6);
  Destroy(wheel.gameObject());
  rig.Run(3.0);
  EXPECT_EQ(paid, 0);
}

TEST_F(Wheel, TheWheelsOwnButtonSpinsAndShowsTheResultButPaysNoOne) {
  int results = 0;
  wheel.resultEvent.Add([&results] { ++results; });
  wheel.simulate = true;
  wheel.simPos = 3;
  parts.button->OnClickEvent();
  rig.Run(2.0);
  EXPECT_EQ(results, 1);
  EXPECT_EQ(wheel.currSector, 3);
  // Starts as true so that the check below shows GetWin writes it.
  bool isBigWin = true;
  EXPECT_EQ(wheel.GetWin(isBigWin), 400);  // what a callback would have been given
  EXPECT_FALSE(isBigWin);
}

TEST(WheelDraw, TheSectorIsDrawnAfreshEveryFrameFromTheEnginesSeededSource) {
  const auto draws = [](std::uint32_t seed) {
    WheelEngine other;
    WheelParts wheelParts{kEight};
    // Seeded after the wheel is built, so random numbers used while building it cannot shift the
    // sequence.
    Random::InitState(seed);
    std::vector<std::int32_t> seen;
    for (int frame = 0; frame < 400; ++frame) {
      other.engine.Frame();
      seen.push_back(wheelParts.wheel->rand);
    }
    return seen;
  };
  const std::vector<std::int32_t> first = draws(11);
  EXPECT_EQ(first, draws(11));
  EXPECT_NE(first, draws(12));
  const std::set<std::int32_t> values(first.begin(), first.end());
  EXPECT_EQ(values, (std::set<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(Wheel, ASpinStopsOnTheSectorDrawnLast) {
  rig.engine.Frame();
  // Copied now because rand is drawn again in the frames of the spin.
  const std::int32_t drawn = wheel.rand;
  wheel.StartSpin();
  EXPECT_EQ(wheel.nextSector, drawn);
  rig.Run(2.0);
  EXPECT_EQ(wheel.currSector, drawn);
}

TEST(WheelWithoutSectors, DrawsZeroAndPaysNothing) {
  WheelEngine rig;
  WheelParts parts{{}};
  int calls = 0;
  // Without sectors the callback still runs once, with 0 coins; starting at -1 shows that the 0
  // came from it.
  std::int32_t coins = -1;
  parts.wheel->StartSpin([&](std::int32_t won, bool) {
    ++calls;
    coins = won;
  });
  rig.Run(3.0);
  EXPECT_EQ(parts.wheel->rand, 0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(coins, 0);
}

TEST_F(Wheel, ThePointerRunsAtTheWheelsStepOnlyDuringTheMainTurnAndTicksOncePerSector) {
  wheel.simulate = true;
  wheel.simPos = 4;
  wheel.StartSpin();
  rig.Run(0.1);
  EXPECT_FALSE(parts.pointer->enabled());  // still winding up
  rig.Run(0.5);
  ASSERT_TRUE(parts.pointer->enabled());
  EXPECT_GT(parts.pointer->speed, 0.0f);
  // The pointer takes the size of the wheel's step, without its sign.
  EXPECT_FLOAT_EQ(parts.pointer->speed, std::abs(wheel.angleSpeed));
  rig.Run(1.0);
  EXPECT_FALSE(parts.pointer->enabled());
  EXPECT_EQ(parts.pointer->speed, 0.0f);
  EXPECT_EQ(parts.pointer->transform().localEulerAngles().z, 0.0f);
  // 180 + 360 + the two 5-degree swings past the pegs of 45 degrees.
  EXPECT_EQ(parts.ticks, 12);
}

TEST_F(Wheel, TheHighlightBlinksAfterTheSpinAndTheLampsFollowTheWheel) {
  wheel.simulate = true;
  wheel.simPos = 1;
  EXPECT_EQ(parts.lamps->lampFlash, ZeltoFW::LampsFlash::Random);
  wheel.StartSpin();
  rig.Run(0.5);
  EXPECT_EQ(parts.lamps->lampFlash, ZeltoFW::LampsFlash::Sequence);
  rig.Run(1.0);
  EXPECT_EQ(parts.lamps->lampFlash, ZeltoFW::LampsFlash::All);
  int blinks = 0;
  bool lit = false;
  for (int frame = 0; frame < 250; ++frame) {
    rig.engine.Frame();
    const bool full = parts.light->color.a > 0.99f;
    // Counts the moment the light becomes full, so a blink that stays full for several frames
    // counts once.
    if (full && !lit) ++blinks;
    lit = full;
  }
  EXPECT_EQ(blinks, 4);
  EXPECT_EQ(parts.light->color.a, 0.0f);
}

// The wheel's sounds with the scene's sound component switched on or off.
struct WheelSound : Wheel, ::testing::WithParamInterface<bool> {};

TEST_P(WheelSound, TheSwitchSilencesTheSpinTheHitAndTheTicks) {
  const bool soundOn = GetParam();
  Settings::SetInt("zt_soundon", soundOn ? 1 : 0);
  GameObject::Create("SlotSounds").AddComponent<Zelto::SlotSoundController>();
  rig.engine.Frame();
  ASSERT_EQ(Zelto::SlotSoundController::Instance()->SoundOn(), soundOn);
  bool spinSound = false, ticks = false, hitSound = false;
  wheel.StartSpin();
  // 70 frames reach the end of the 1.4 s spin; the next 20 look for the hit sound, a clip of 0.5
  // s.
  for (int frame = 0; frame < 70; ++frame) {
    rig.engine.Frame();
    spinSound = spinSound || wheel.audioSource->isPlaying();
    ticks = ticks || parts.pointerSource->isPlaying();
  }
  EXPECT_GT(parts.ticks, 0);  // the pegs went by either way
  for (int frame = 0; frame < 20; ++frame) {
    rig.engine.Frame();
    // Spin and hit share one audio source, so what plays counts as the hit only once the wheel has
    // stopped.
    hitSound = hitSound || (!wheel.IsSpinning() && wheel.audioSource->isPlaying());
  }
  EXPECT_EQ(spinSound, soundOn);
  EXPECT_EQ(ticks, soundOn);
  EXPECT_EQ(hitSound, soundOn);
}

// Bool() supplies false and true, so the test runs with the sound off and on.
INSTANTIATE_TEST_SUITE_P(OnAndOff, WheelSound, ::testing::Bool());

}  // namespace

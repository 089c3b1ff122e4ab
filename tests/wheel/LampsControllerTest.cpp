/*
 * Checks the controller that flashes a wheel's rim lamps, on twelve lamps and a clock stepped by
 * hand. The fixture builds the lamps, turns flashing off and runs one frame, after which each lamp
 * has the lit twin the tests look at. A test then lights lamps with EnableLamp or sets lampFlash,
 * runs game time and reads the twins' alpha, IsLit or enabledCount.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "WheelRig.h"

namespace {

using ZeltoFW::LampsFlash;

struct Lamps : ::testing::Test {
  // The base class leaves TestBody pure virtual, so without this override EachModeLightsItsLamps
  // could not make a Lamps of its own.
  void TestBody() override {}  // also used as a plain rig
  // Members are built in order, so the engine exists before the object and controller below it.
  WheelEngine rig;
  GameObject& object = GameObject::Create("Lamps");
  ZeltoFW::LampsController& lamps = object.AddComponent<ZeltoFW::LampsController>();

  Lamps() {
    for (int i = 0; i < 12; ++i) {
      auto& lamp = WheelParts::Child(object, "Lamp").AddComponent<SpriteRenderer>();
      lamp.sortingOrder = 3;
    }
    lamps.lampFlash = LampsFlash::NoneDisabled;
    rig.engine.Frame();
  }
  float Alpha(std::size_t i) const { return lamps.lampsOn[i]->color.a; }
  // Counts lamp by lamp, independently of enabledCount, so a test can hold one against the other.
  int Lit() const {
    int lit = 0;
    for (std::size_t i = 0; i < lamps.lampsOn.size(); ++i) lit += lamps.IsLit(i) ? 1 : 0;
    return lit;
  }
};

TEST_F(Lamps, EveryLampGetsALitTwinJustAboveItThatStartsOff) {
  ASSERT_EQ(lamps.lampsOn.size(), 12u);
  for (std::size_t i = 0; i < lamps.lampsOn.size(); ++i) {
    const SpriteRenderer& twin = *lamps.lampsOn[i];
    EXPECT_EQ(twin.gameObject().name(), "LampsOn");
    EXPECT_EQ(twin.sortingOrder, 4);
    EXPECT_EQ(twin.transform().localPosition(), Vector3(0.0f));
    EXPECT_EQ(Alpha(i), 0.0f);
  }
}

TEST_F(Lamps, ALampIsLitForATimeAndAFifthFadingInAndOutThenTheCallbackRuns) {
  int done = 0;
  lamps.EnableLamp(2, 1.0f, [&done] { ++done; });
  EXPECT_EQ(lamps.enabledCount, 1);
  struct Sample {
    double at;  // seconds since the lamp was lit
    float alpha;
  };
  double now = 0;
  for (const Sample& s : {Sample{0.06, 0.5f}, Sample{0.6, 1.0f}, Sample{1.14, 0.5f}}) {
    // The waits are 3, 27 and 27 frames of 0.02 s; the microsecond keeps rounding from lengthening
    // one. The first and last samples lie 0.06 s from either end of the 1.2 s, hence the same
    // alpha.
    rig.Run(s.at - now - 1e-6);
    now = s.at;
    EXPECT_NEAR(Alpha(2), s.alpha, 0.2f) << s.at;
  }
  EXPECT_EQ(done, 0);
  rig.Run(0.1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Alpha(2), 0.0f);
  EXPECT_EQ(lamps.enabledCount, 0);
}

TEST_F(Lamps, AnInvalidOrLitLampOnlyRunsTheCallback) {
  int done = 0;
  lamps.EnableLamp(0, 5.0f);
  // No frame runs in this test, so both callbacks come from inside EnableLamp: lamp 0 is already
  // lit and 99 is past the twelve.
  lamps.EnableLamp(0, 5.0f, [&done] { ++done; });
  lamps.EnableLamp(99, 5.0f, [&done] { ++done; });
  EXPECT_EQ(done, 2);
  EXPECT_EQ(lamps.enabledCount, 1);
}

TEST_F(Lamps, TheRandomModeLightsNoLampWhileFiveAreLit) {
  for (std::size_t i = 0; i < 5; ++i) lamps.EnableLamp(i, 10.0f);
  lamps.lampFlash = LampsFlash::Random;
  // The mode change switches everything off and pauses before the first random lamp: the five
  // long lamps are lit again in that pause, so no short random lamp is among them.
  for (int frame = 0; frame < 10 && lamps.enabledCount != 0; ++frame) rig.engine.Frame();
  ASSERT_EQ(lamps.enabledCount, 0);
  for (std::size_t i = 0; i < 5; ++i) lamps.EnableLamp(i, 10.0f);
  ASSERT_EQ(lamps.enabledCount, 5);
  rig.Run(3.0);
  EXPECT_EQ(lamps.enabledCount, 5);
  EXPECT_EQ(Lit(), 5);
}

TEST_F(Lamps, TheRandomModeNeverHasMoreThanFiveLit) {
  lamps.lampFlash = LampsFlash::Random;
  int most = 0;
  for (int frame = 0; frame < 1500; ++frame) {
    rig.engine.Frame();
    most = std::max(most, Lit());
    ASSERT_EQ(lamps.enabledCount, Lit());
  }
  // Thirty seconds of frames must also reach the limit; a mode that stopped at four would fail
  // here.
  EXPECT_EQ(most, 5);
}

TEST(LampModes, EachModeLightsItsLamps) {
  struct Case {
    LampsFlash mode;
    double after;
    int lit;
  };
  for (const Case& c : {Case{LampsFlash::All, 0.1, 12}, Case{LampsFlash::NoneEnabled, 0.1, 12},
                        Case{LampsFlash::NoneDisabled, 0.1, 0}, Case{LampsFlash::Sequence, 0.2, 4}}) {
    Lamps rig;
    rig.lamps.lampFlash = c.mode;
    rig.rig.Run(c.after);
    EXPECT_EQ(rig.Lit(), c.lit) << static_cast<int>(c.mode);
  }
}

TEST_F(Lamps, ANewModeSwitchesEveryLampOffFirst) {
  lamps.lampFlash = LampsFlash::NoneEnabled;
  rig.Run(0.1);
  ASSERT_EQ(Lit(), 12);
  lamps.lampFlash = LampsFlash::Sequence;
  rig.Run(0.1);
  EXPECT_TRUE(lamps.IsLit(0));
  // Twelve were lit a moment ago, so a lamp left over from the old mode would show here; lamp 1 is
  // left unchecked.
  for (std::size_t i = 2; i < 12; ++i) EXPECT_FALSE(lamps.IsLit(i)) << i;
}

TEST_F(Lamps, CancellingStopsTheFlashing) {
  lamps.lampFlash = LampsFlash::All;
  rig.Run(0.1);
  lamps.CancelTween();
  lamps.DisableAll();
  rig.Run(3.0);
  EXPECT_EQ(Lit(), 0);
}

}  // namespace

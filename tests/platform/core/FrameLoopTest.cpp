/*
 * Checks how clock steps become game time, updates and fixed steps. StepCounter counts the hooks
 * an engine calls on it, while the Time values show how far each frame moved the game.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

namespace {
class StepCounter : public Component {
public:
  int fixedSteps = 0;
  int updates = 0;
  std::vector<float> updateTimes;

protected:
  void FixedUpdate() override { ++fixedSteps; }
  void Update() override {
    ++updates;
    updateTimes.push_back(Time::time());
  }
};
}  // namespace

TEST(FrameLoop, ManualClockAdvancesGameTimeByExactSteps) {
  Engine engine(std::make_unique<ManualClock>(0.05));
  auto& counter = GameObject::Create("c").AddComponent<StepCounter>();
  engine.RunFrames(4);
  EXPECT_EQ(Time::frameCount(), 4);
  EXPECT_NEAR(Time::timeAsDouble(), 0.2, 1e-9);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_EQ(counter.updates, 4);
  // Fixed steps follow game time, not frames, so 4 updates go with 10 of them.
  EXPECT_EQ(counter.fixedSteps, 10);  // 0.2 s of 0.02 s steps
}

TEST(FrameLoop, LongFramesAreCappedAndStepRunsWholeFrames) {
  Engine engine(std::make_unique<ManualClock>(5.0));
  engine.Frame();
  // The clock moves 5 s, but the game sees only the maximum delta.
  EXPECT_NEAR(Time::deltaTime(), Time::maximumDeltaTime(), 1e-6);
  static_cast<ManualClock&>(engine.clock()).SetStep(0.1);
  const double before = Time::timeAsDouble();
  engine.Step(0.35);
  // Step never splits a frame: 0.35 s needs four frames of 0.1 s, so 0.4 s pass.
  EXPECT_NEAR(Time::timeAsDouble() - before, 0.4, 1e-9);
}

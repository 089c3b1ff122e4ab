/*
 * Runs tweens through the engine's real frame loop instead of updating a manager by hand. A manual
 * clock gives every frame 0.125 s, so the values can be compared exactly, and the tweens are
 * started through the static Tweens calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace {

// Starts a count-up in its first Update, the way game components do.
class CountUp : public Component {
public:
  std::vector<float> values;
  bool completed = false;

protected:
  void Update() override {
    // Update comes round every frame; without this guard each frame would start another count-up.
    if (started_) return;
    started_ = true;
    Tweens::Value(gameObject(), 0.0f, 1.0f, 0.5f)
        .SetOnUpdate([this](float v) { values.push_back(v); })
        .SetOnComplete([this] { completed = true; });
  }

private:
  bool started_ = false;
};

TEST(TweenFrameLoop, TweenStartedInUpdateAdvancesInThatFrameWithGameTime) {
  Engine engine(std::make_unique<ManualClock>(0.125));
  auto& counter = GameObject::Create("hud").AddComponent<CountUp>();
  engine.Frame();
  EXPECT_EQ(counter.values, std::vector<float>{0.25f});
  // Three more frames of 0.125 s, each worth a quarter of the 0.5 s tween, take it from 0.25 to 1.
  engine.Step(0.375);
  EXPECT_EQ(counter.values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_TRUE(counter.completed);
  EXPECT_FALSE(Tweens::IsTweening(counter.gameObject()));
}

TEST(TweenFrameLoop, DestroyingTheOwnerEndsItsTweenSilently) {
  Engine engine(std::make_unique<ManualClock>(0.125));
  GameObject& owner = GameObject::Create("window");
  int updates = 0;
  bool completed = false;
  Tweens::Value(owner, 0.0f, 1.0f, 1.0f).SetOnUpdate([&](float) { ++updates; }).SetOnComplete([&] {
    completed = true;
  });
  engine.Frame();
  Destroy(owner);  // deferred to the end of the next frame, whose tween pass still runs
  engine.Step(2.0);
  // One update from the first frame and one from the frame that ends with the destruction; the
  // rest of the two seconds adds none.
  EXPECT_EQ(updates, 2);
  EXPECT_FALSE(completed);
}

}  // namespace

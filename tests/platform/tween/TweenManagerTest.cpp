/*
 * Checks the values a tween produces over time and how they reach a transform. Each test starts a
 * tween, plays frames of a chosen length and compares the reported values or the transform with
 * numbers worked out by hand. Frame lengths such as 0.25 and 0.5 are exact in binary, which allows
 * plain equality; other cases compare with a small tolerance. The end value is held to a stricter
 * rule: it must arrive exactly, whatever the easing curve or rounding does.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/core/Transform.h"
#include "platform/tween/Easing.h"

namespace {

using TweenValues = TweenFixture;

TEST_F(TweenValues, LastUpdateCarriesExactlyTheEndValueThenCompletes) {
  Trace trace;
  std::vector<float> valuesAtCompletion;
  // from + (to - from) * 1 rounds away from `to` for these values, so the end must be exact.
  tweens.Value(owner, 123.456f, 0.789f, 0.5f)
      .SetEase(EaseAnim::EaseOutElastic)
      .SetOnUpdate(trace.OnUpdate())
      .SetOnComplete([&] {
        ++trace.completions;
        // Copies what had been reported when the completion ran. Being equal to the full list at
        // the end shows both that the last value came before the completion and that nothing was
        // reported after it.
        valuesAtCompletion = trace.values;
      });
  Frames(40, 1.0f / 60);

  ASSERT_EQ(trace.values.size(), 30u);  // 0.5 s at 60 frames per second
  EXPECT_EQ(trace.values.back(), 0.789f);
  EXPECT_EQ(trace.completions, 1);
  EXPECT_EQ(valuesAtCompletion, trace.values);
  EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(TweenValues, FollowsTheEasingCurve) {
  Trace trace;
  tweens.Value(owner, 10.0f, 20.0f, 1.0f).SetEase(EaseAnim::EaseInQuad).SetOnUpdate(trace.OnUpdate());
  Frames(4, 0.25f);
  // The curve squares the progress: at 0.25 s it is 0.0625, and 10 + 10 * 0.0625 = 10.625; at 0.75
  // s it is 0.5625, which gives 15.625.
  EXPECT_EQ(trace.values, (std::vector<float>{10.625f, 12.5f, 15.625f, 20.0f}));
}

TEST_F(TweenValues, ZeroTimeFinishesInOneUpdate) {
  Trace trace;
  tweens.Value(owner, 3.0f, 8.0f, 0.0f).SetOnUpdate(trace.OnUpdate()).SetOnComplete(trace.OnComplete());
  tweens.Update(1.0f / 60);
  EXPECT_EQ(trace.values, std::vector<float>{8.0f});
  EXPECT_EQ(trace.completions, 1);
  tweens.Update(1.0f / 60);
  EXPECT_EQ(trace.values.size(), 1u);
}

TEST_F(TweenValues, DelayCountsDownFirstAndItsRemainderStartsTheTween) {
  Trace trace;
  const TweenHandle id = tweens.Value(owner, 0.0f, 1.0f, 1.0f).SetDelay(0.3f).SetOnUpdate(trace.OnUpdate()).id();
  tweens.Update(0.25f);
  EXPECT_TRUE(trace.values.empty());
  EXPECT_TRUE(tweens.IsTweening(id));
  // The first update left 0.05 s of the delay. The next one uses that up and gives the remaining
  // 0.2 s to the tween, so the values are 0.2 and then 0.45.
  Frames(2, 0.25f);
  ASSERT_EQ(trace.values.size(), 2u);
  EXPECT_NEAR(trace.values[0], 0.2f, 1e-6);
  EXPECT_NEAR(trace.values[1], 0.45f, 1e-6);
  // The third of these frames would take the time to 1.2 s, yet the last value must stop at 1.
  Frames(4, 0.25f);
  EXPECT_EQ(trace.values.back(), 1.0f);
  EXPECT_FALSE(tweens.IsTweening(id));
}

TEST_F(TweenValues, VectorAndColorValuesEndExactly) {
  // The third component starts and ends at 0.3 and the curve overshoots its target on the way, so
  // an exact result depends on the end value being delivered as it was given.
  Vector3 lastVector{0.0f};
  Color lastColor{};
  tweens.Value(owner, Vector3{3.3f, 123.456f, 0.3f}, Vector3{-7.1f, 0.789f, 0.3f}, 0.1f)
      .SetEase(EaseAnim::EaseOutBack)
      .SetOnUpdate([&](Vector3 v) { lastVector = v; });
  tweens.Value(owner, Color{1, 1, 1, 1}, Color{0.3f, 0.6f, 0.9f, 0.0f}, 0.1f).SetOnUpdate([&](Color c) {
    lastColor = c;
  });
  tweens.Update(0.05f);
  EXPECT_NEAR(lastColor.a, 0.5f, 1e-6);
  EXPECT_NEAR(lastColor.r, 0.65f, 1e-6);
  Frames(2, 0.05f);
  EXPECT_EQ(lastVector, (Vector3{-7.1f, 0.789f, 0.3f}));
  EXPECT_EQ(lastColor, (Color{0.3f, 0.6f, 0.9f, 0.0f}));
}

TEST_F(TweenValues, CyclicTweenRestartsAndCompletesEveryCycle) {
  Trace trace;
  tweens.Value(owner, 0.0f, 1.0f, 1.0f).SetLoopCount(3).SetOnUpdate(trace.OnUpdate()).SetOnComplete(trace.OnComplete());
  // Two half-second frames make one cycle. The ten that follow are more than the four the other
  // two cycles need, so a fourth cycle would show up in the values.
  Frames(2, 0.5f);
  EXPECT_EQ(trace.completions, 1);
  Frames(10, 0.5f);
  EXPECT_EQ(trace.values, (std::vector<float>{0.5f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f}));
  EXPECT_EQ(trace.completions, 3);
  EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(TweenValues, PingPongRunsBackAndForthUntilCancelled) {
  Trace trace;
  // Both directions count as cycles: ten frames of 0.5 s are five one-second legs and five
  // completions. Halfway, the curve gives 2 + 2 * 0.25 = 2.5 on either leg; easing afresh from 4
  // down to 2 would give 3.5 on the way back.
  const TweenHandle id = tweens.Value(owner, 2.0f, 4.0f, 1.0f)
                             .SetEase(EaseAnim::EaseInQuad)
                             .SetLoopPingPong()
                             .SetOnUpdate(trace.OnUpdate())
                             .SetOnComplete(trace.OnComplete())
                             .id();
  Frames(10, 0.5f);
  // Going back plays the curve in reverse: the value at 0.5 s is the same both ways.
  EXPECT_EQ(trace.values, (std::vector<float>{2.5f, 4.0f, 2.5f, 2.0f, 2.5f, 4.0f, 2.5f, 2.0f, 2.5f, 4.0f}));
  EXPECT_EQ(trace.completions, 5);
  EXPECT_TRUE(tweens.IsTweening(id));
  tweens.Cancel(id);
  EXPECT_FALSE(tweens.IsTweening(id));
}

TEST_F(TweenValues, CycleOvershootCarriesIntoTheNextCycle) {
  Trace trace;
  tweens.Value(owner, 0.0f, 1.0f, 1.0f).SetLoopCount(kTweenEndless).SetOnUpdate(trace.OnUpdate());
  // The second frame reaches 1.5 s. It still reports the end value 1 and keeps the extra 0.5 s, so
  // the next 0.25 s lands at 0.75 instead of 0.25.
  Frames(2, 0.75f);
  tweens.Update(0.25f);
  EXPECT_EQ(trace.values, (std::vector<float>{0.75f, 1.0f, 0.75f}));
}

TEST_F(TweenValues, ZeroTimeCyclicTweenRunsOneCyclePerUpdate) {
  Trace trace;
  // Any frame time would hold endlessly many cycles of zero length, so the limit of one per update
  // is what lets Update return.
  tweens.Value(owner, 0.0f, 1.0f, 0.0f).SetLoopCount(kTweenEndless).SetOnComplete(trace.OnComplete());
  Frames(3, 0.1f);
  EXPECT_EQ(trace.completions, 3);
}

using TransformTweens = TweenFixture;

// Positions go through the parent's matrices, so they are compared with a little slack.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5);
  EXPECT_NEAR(actual.y, expected.y, 1e-5);
  EXPECT_NEAR(actual.z, expected.z, 1e-5);
}

TEST_F(TransformTweens, MoveDrivesTheWorldPositionUnderAParent) {
  GameObject& parent = GameObject::Create("parent");
  parent.transform().SetPosition({1, 0, 0});
  owner.transform().SetParent(&parent.transform(), false);
  owner.transform().SetLocalPosition({1, 0, 0});
  std::vector<Vector3> reported;
  // The owner starts at world x = 1 + 1 = 2, so halfway to 4 it stands at 3. At the end its local
  // x is 4 - 1 = 3, because the parent still contributes 1.
  tweens.Move(owner, {4, 2, 0}, 1.0f).SetOnUpdate([&](Vector3 p) { reported.push_back(p); });
  tweens.Update(0.5f);
  ExpectNear(owner.transform().position(), {3, 1, 0});
  tweens.Update(0.5f);
  ExpectNear(owner.transform().position(), {4, 2, 0});
  ExpectNear(owner.transform().localPosition(), {3, 2, 0});
  ASSERT_EQ(reported.size(), 2u);
  // The reported value is the target itself and is compared exactly, unlike the position read back
  // through the parent.
  EXPECT_EQ(reported[1], (Vector3{4, 2, 0}));
}

TEST_F(TransformTweens, MoveLocalDrivesTheLocalPosition) {
  GameObject& parent = GameObject::Create("parent");
  parent.transform().SetPosition({10, 0, 0});
  owner.transform().SetParent(&parent.transform(), false);
  tweens.MoveLocal(owner, {0, -2, 0}, 0.5f).SetEase(EaseAnim::EaseOutBounce);
  Frames(2, 0.25f);
  EXPECT_EQ(owner.transform().localPosition(), (Vector3{0, -2, 0}));
  ExpectNear(owner.transform().position(), {10, -2, 0});
}

TEST_F(TransformTweens, ScaleTakesItsStartValueWhenTheDelayIsOver) {
  tweens.Scale(owner, {0, 0, 0}, 0.5f).SetDelay(0.25f);
  tweens.Update(0.125f);
  owner.transform().SetLocalScale({4, 4, 1});  // changed while the tween waits
  tweens.Update(0.125f);
  // The delay ends exactly here with no time left over, so the tween has made no progress yet. It
  // must start from the scale set during the wait: half of {4, 4, 1} is what the next update
  // shows.
  EXPECT_EQ(owner.transform().localScale(), (Vector3{4, 4, 1}));
  tweens.Update(0.25f);
  EXPECT_EQ(owner.transform().localScale(), (Vector3{2, 2, 0.5f}));
  tweens.Update(0.25f);
  EXPECT_EQ(owner.transform().localScale(), (Vector3{0, 0, 0}));
}

}  // namespace

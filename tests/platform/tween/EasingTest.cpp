/*
 * Compares every easing curve with reference values and checks the mapping between curves, their
 * names and their numbers. One table drives both the curve test and the name round trip, so a new
 * curve needs a row there. The curve tests cover the shape at quarter points, then the exact ends
 * and out-of-range times. The name tests fix the numeric order and the answers to unknown input.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/tween/Easing.h"

namespace {

struct EaseCase {
  EaseAnim ease;
  // Related rows can be checked against each other. For most families Out(t) is 1 - In(1 - t):
  // EaseInQuad gives 0.0625 at 0.25, so EaseOutQuad gives 0.9375 at 0.75. The first half of InOut
  // is usually In(2t) / 2, so EaseInOutQuad at 0.25 is 0.25 / 2 = 0.125. Back and Elastic use
  // other constants for InOut and do not follow that second rule.
  std::array<float, 5> expected;  // at t = 0, 0.25, 0.5, 0.75, 1
};

// Reference values worked out from the closed forms of each curve (Back overshoot 1.70158,
// 1.70158 * 1.525 for InOut; Elastic period 0.3, 0.45 for InOut; Bounce 7.5625 / 2.75).
constexpr EaseCase kCases[] = {
    {EaseAnim::EaseLinear, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    {EaseAnim::EaseInSine, {0.0f, 0.0761204675f, 0.292893219f, 0.617316568f, 1.0f}},
    {EaseAnim::EaseOutSine, {0.0f, 0.382683432f, 0.707106781f, 0.923879533f, 1.0f}},
    {EaseAnim::EaseInOutSine, {0.0f, 0.146446609f, 0.5f, 0.853553391f, 1.0f}},
    {EaseAnim::EaseInQuad, {0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f}},
    {EaseAnim::EaseOutQuad, {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
    {EaseAnim::EaseInOutQuad, {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}},
    {EaseAnim::EaseInCubic, {0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f}},
    {EaseAnim::EaseOutCubic, {0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f}},
    {EaseAnim::EaseInOutCubic, {0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f}},
    {EaseAnim::EaseInQuart, {0.0f, 0.00390625f, 0.0625f, 0.31640625f, 1.0f}},
    {EaseAnim::EaseOutQuart, {0.0f, 0.68359375f, 0.9375f, 0.99609375f, 1.0f}},
    {EaseAnim::EaseInOutQuart, {0.0f, 0.03125f, 0.5f, 0.96875f, 1.0f}},
    {EaseAnim::EaseInQuint, {0.0f, 0.0009765625f, 0.03125f, 0.237304688f, 1.0f}},
    {EaseAnim::EaseOutQuint, {0.0f, 0.762695312f, 0.96875f, 0.999023438f, 1.0f}},
    {EaseAnim::EaseInOutQuint, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {EaseAnim::EaseInExpo, {0.0f, 0.00552427173f, 0.03125f, 0.176776695f, 1.0f}},
    {EaseAnim::EaseOutExpo, {0.0f, 0.823223305f, 0.96875f, 0.994475728f, 1.0f}},
    {EaseAnim::EaseInOutExpo, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {EaseAnim::EaseInCirc, {0.0f, 0.0317541634f, 0.133974596f, 0.338562172f, 1.0f}},
    {EaseAnim::EaseOutCirc, {0.0f, 0.661437828f, 0.866025404f, 0.968245837f, 1.0f}},
    {EaseAnim::EaseInOutCirc, {0.0f, 0.0669872981f, 0.5f, 0.933012702f, 1.0f}},
    {EaseAnim::EaseInBack, {0.0f, -0.0641365625f, -0.0876975f, 0.182590312f, 1.0f}},
    {EaseAnim::EaseOutBack, {0.0f, 0.817409688f, 1.0876975f, 1.06413656f, 1.0f}},
    {EaseAnim::EaseInOutBack, {0.0f, -0.0996818437f, 0.5f, 1.09968184f, 1.0f}},
    {EaseAnim::EaseInElastic, {0.0f, -0.00552427173f, -0.015625f, 0.0883883476f, 1.0f}},
    {EaseAnim::EaseOutElastic, {0.0f, 0.911611652f, 1.015625f, 1.00552427f, 1.0f}},
    {EaseAnim::EaseInOutElastic, {0.0f, 0.0119694444f, 0.5f, 0.988030556f, 1.0f}},
    {EaseAnim::EaseInBounce, {0.0f, 0.02734375f, 0.234375f, 0.52734375f, 1.0f}},
    {EaseAnim::EaseOutBounce, {0.0f, 0.47265625f, 0.765625f, 0.97265625f, 1.0f}},
    {EaseAnim::EaseInOutBounce, {0.0f, 0.1171875f, 0.5f, 0.8828125f, 1.0f}},
};

TEST(Easing, MatchesReferenceCurvesAtQuarterPoints) {
  // Adding a curve without a row, or a row without a curve, stops the build here.
  static_assert(std::size(kCases) == kEaseAnimCount);
  constexpr std::array<float, 5> kTimes = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  for (const EaseCase& c : kCases) {
    for (std::size_t i = 0; i < kTimes.size(); ++i) {
      EXPECT_NEAR(Ease(c.ease, kTimes[i]), c.expected[i], 1e-6) << EaseAnimName(c.ease) << " at t = " << kTimes[i];
    }
  }
}

// Exact equality is intended, because a finished tween should rest on its target. Some formulas
// miss the ends by themselves: 2^(10(t - 1)) for EaseInExpo gives about 0.00098 at t = 0, so the
// ends need separate handling.
TEST(Easing, EndsAreExactAndTimeIsClamped) {
  for (int i = 0; i < kEaseAnimCount; ++i) {
    const auto ease = static_cast<EaseAnim>(i);
    EXPECT_EQ(Ease(ease, 0.0f), 0.0f) << EaseAnimName(ease);
    EXPECT_EQ(Ease(ease, 1.0f), 1.0f) << EaseAnimName(ease);
    // Only the time is clamped, not the result: in between, Back and Elastic curves go below 0 and
    // above 1.
    EXPECT_EQ(Ease(ease, -0.5f), 0.0f) << EaseAnimName(ease);
    EXPECT_EQ(Ease(ease, 2.0f), 1.0f) << EaseAnimName(ease);
  }
}

TEST(EaseAnimNames, RoundTripInDeclaredOrder) {
  for (const EaseCase& c : kCases) {
    const auto parsed = EaseAnimFromName(EaseAnimName(c.ease));
    // Stops the test before the dereference below can touch an empty optional.
    ASSERT_TRUE(parsed.has_value()) << static_cast<int>(c.ease);
    EXPECT_EQ(*parsed, c.ease);
  }
  // Stored numbers map to the names in the fixed order.
  EXPECT_EQ(EaseAnimName(*EaseAnimFromValue(0)), "EaseLinear");
  // Linear is 0 and each family then takes three numbers, In, Out and InOut. Five families precede
  // Expo, so EaseInExpo is 1 + 5 * 3 = 16. Inserting a curve in the middle would change the
  // meaning of numbers already stored.
  EXPECT_EQ(EaseAnimName(*EaseAnimFromValue(16)), "EaseInExpo");
  EXPECT_EQ(EaseAnimName(*EaseAnimFromValue(19)), "EaseInCirc");
  EXPECT_EQ(EaseAnimName(*EaseAnimFromValue(29)), "EaseOutBounce");
  EXPECT_EQ(EaseAnimName(*EaseAnimFromValue(30)), "EaseInOutBounce");
}

TEST(EaseAnimNames, RejectsUnknownInput) {
  // Names are case sensitive: this one differs from a valid name only in its first letter.
  EXPECT_FALSE(EaseAnimFromName("easeOutBounce").has_value());
  EXPECT_FALSE(EaseAnimFromName("").has_value());
  EXPECT_FALSE(EaseAnimFromValue(-1).has_value());
  EXPECT_FALSE(EaseAnimFromValue(kEaseAnimCount).has_value());
  // The cast makes a value one past the last curve, and its name must come back empty.
  EXPECT_EQ(EaseAnimName(static_cast<EaseAnim>(kEaseAnimCount)), "");
}

}  // namespace

/*
 * Checks the random generator for repeatable sequences, for the bounds of its ranges and for a
 * roughly even spread. The sequence is shared state: inside an Engine the calls use that engine's
 * own, otherwise the one outside engines. Tests that look at drawn sequences or spread therefore
 * seed first, which also makes their results the same on every run.
 */
#include "platform/random/Random.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace {

// Reseeds before drawing, so two calls with the same seed return equal vectors whatever was drawn
// before.
std::vector<float> Draws(std::uint32_t seed, int count) {
  Random::InitState(seed);
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(Random::value());
  return values;
}

TEST(Random, SameSeedRepeatsTheSequenceAndOtherSeedsDiffer) {
  const auto first = Draws(42, 64);
  EXPECT_EQ(Draws(42, 64), first);
  EXPECT_NE(Draws(43, 64), first);
  EXPECT_NE(Draws(0, 64), Draws(1, 64));
}

TEST(Random, EachEngineOwnsItsSequenceAndStartsUnseeded) {
  const auto outside = Draws(9, 16);
  {
    Engine engine;
    EXPECT_EQ(Random::seedCount(), 0u);
    EXPECT_EQ(Draws(9, 16), outside);  // the same generator, seeded alike
    EXPECT_EQ(Random::seedCount(), 1u);
  }
  {
    Engine engine;
    EXPECT_EQ(Random::seedCount(), 0u);  // nothing of the engine before carries over
  }
  // Draws inside an engine leave the sequence outside engines where it was.
  Random::InitState(9);
  std::vector<float> resumed;
  for (int i = 0; i < 8; ++i) resumed.push_back(Random::value());
  {
    Engine engine;
    Random::InitState(1);
    Random::value();
  }
  // The 8 draws before the inner engine and the 8 after it must together equal the 16 taken in one
  // go at the top.
  for (int i = 0; i < 8; ++i) resumed.push_back(Random::value());
  EXPECT_EQ(resumed, outside);
}

TEST(Random, SeedZeroStillProducesVariedNumbers) {
  const auto values = Draws(0, 100);
  // Allows a few repeats among 100 floats, but fails if a zero seed leaves the generator stuck.
  EXPECT_GT(std::set<float>(values.begin(), values.end()).size(), 90u);
}

TEST(Random, IntRangeStaysInBoundsAndReachesBothEnds) {
  struct Case {
    int min, max;
  };
  const Case cases[] = {{0, 5}, {-3, 3}, {-10, -7}, {7, 8}, {INT_MIN, INT_MIN + 3}, {INT_MAX - 3, INT_MAX}};
  Random::InitState(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int r = Random::Range(c.min, c.max);
      ASSERT_GE(r, c.min);
      ASSERT_LT(r, c.max);
      seen.insert(r);
    }
    // The maximum is exclusive, so {-3, 3} has 6 possible values and {7, 8} just one. With at most
    // 6 values, 2000 draws make a missed one practically impossible.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(static_cast<long long>(c.max) - c.min));
  }
}

TEST(Random, IntRangeWithEmptyOrReversedBoundsGivesTheMinimum) {
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(9, -2), 9);
}

TEST(Random, FullIntRangeCoversNegativeAndPositive) {
  Random::InitState(11);
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < 200; ++i) {
    // The width of this range does not fit an int, so plain int arithmetic on the bounds would
    // overflow.
    const int r = Random::Range(INT_MIN, INT_MAX);
    negative |= r < 0;
    positive |= r > 0;
    ASSERT_LT(r, INT_MAX);
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatRangeStaysWithinItsInclusiveBounds) {
  struct Case {
    float min, max;
  };
  // Equal and reversed bounds are allowed, hence the min and max below. For the last pair max -
  // min overflows a float to infinity, and a result computed from that would fail the bounds
  // check.
  const Case cases[] = {{0.f, 1.f}, {-2.5f, -0.5f}, {-1e30f, 1e30f}, {3.f, 3.f}, {5.f, -5.f}, {-FLT_MAX, FLT_MAX}};
  Random::InitState(99);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
    const float low = std::min(c.min, c.max);
    const float high = std::max(c.min, c.max);
    for (int i = 0; i < 2000; ++i) {
      const float r = Random::Range(c.min, c.max);
      ASSERT_GE(r, low);
      ASSERT_LE(r, high);
    }
  }
}

TEST(Random, ValueIsInTheUnitIntervalAndSpreadsOverIt) {
  Random::InitState(5);
  int buckets[10] = {};
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.f);
    ASSERT_LE(v, 1.f);
    // A draw of exactly 1 would give index 10, so it is counted in the last bucket.
    ++buckets[std::min(9, static_cast<int>(v * 10))];
  }
  for (int count : buckets) {
    // An even spread puts 2000 draws in each bucket, and 1601 to 2399 are accepted. The standard
    // deviation is about 42, so chance alone hardly reaches these limits.
    EXPECT_GT(count, kDraws / 10 * 8 / 10);
    EXPECT_LT(count, kDraws / 10 * 12 / 10);
  }
}

}  // namespace

/*
 * Checks that RNG draws one stop per reel within the length of that reel's strip, that its
 * Mersenne Twister follows the game's seed, and that GameGlobal::Shuffle loses nothing. Update
 * makes the draws and GetRandSymbols shows them in an array the next Update refills. The seed
 * given to Random::InitState is shared state, so tests that depend on it set it first or start a
 * fresh Engine.
 */
#include "slot/config/RNG.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/core/Engine.h"
#include "platform/random/Random.h"
#include "slot/config/GameGlobal.h"

namespace Zelto {
namespace {

// The draws depend on a strip's length and not its symbols, so zeros will do. ReelData keeps a
// pointer, so the vector must outlive the RNG.
std::vector<std::int32_t> Strip(int length) { return std::vector<std::int32_t>(static_cast<std::size_t>(length), 0); }

TEST(RNG, EveryModeDrawsEveryStopOfEachReelAndNothingOutside) {
  Random::InitState(11);
  const auto twenty = Strip(20);
  const auto three = Strip(3);
  for (const auto mode : {RNGType::Builtin, RNGType::MersenneTwister}) {
    SCOPED_TRACE(EnumName(mode));
    RNG rng(mode, {ReelData(&twenty), ReelData(&three)});
    EXPECT_EQ(rng.randomMT != nullptr, mode == RNGType::MersenneTwister);
    std::set<std::int32_t> seen0, seen1;
    // Enough draws that a fair generator missing one of 20 stops is out of the question: 0.95^2000
    // is about 10^-45.
    for (int i = 0; i < 2000; ++i) {
      rng.Update();
      const auto& stops = rng.GetRandSymbols();
      ASSERT_EQ(stops.size(), 2u);
      ASSERT_GE(stops[0], 0);
      ASSERT_LT(stops[0], 20);
      ASSERT_GE(stops[1], 0);
      ASSERT_LT(stops[1], 3);
      seen0.insert(stops[0]);
      seen1.insert(stops[1]);
      EXPECT_EQ(rng.rand, stops[1]);  // the last draw is the last reel's
    }
    EXPECT_EQ(seen0.size(), 20u);
    EXPECT_EQ(seen1.size(), 3u);
  }
}

// The stops of a Mersenne Twister machine over a few frames, with the seed given before the
// machine starts or after it, or (seed < 0) not at all, in a fresh engine.
std::vector<std::int32_t> MersenneTwisterStops(int seed, bool seedAfterStart) {
  Engine engine;
  // Sixteen stops out of 1000 each make a chance match of two runs about 1 in 10^48, so the
  // inequality checks can be relied on.
  const auto strip = Strip(1000);
  if (seed >= 0 && !seedAfterStart) Random::InitState(static_cast<std::uint32_t>(seed));
  RNG rng(RNGType::MersenneTwister, {ReelData(&strip), ReelData(&strip)});
  // This seed must still count, so the constructor cannot settle the generator's seed for good.
  if (seed >= 0 && seedAfterStart) Random::InitState(static_cast<std::uint32_t>(seed));
  std::vector<std::int32_t> stops;
  for (int frame = 0; frame < 8; ++frame) {
    rng.Update();
    // Taking begin and end from two calls works because both return a reference to the same array.
    stops.insert(stops.end(), rng.GetRandSymbols().begin(), rng.GetRandSymbols().end());
  }
  return stops;
}

TEST(RNG, AMersenneTwisterMachineFollowsTheGameSeedAndOtherwiseTheSystemEntropy) {
  for (const bool seedAfterStart : {false, true}) {
    SCOPED_TRACE(seedAfterStart ? "seeded after the machine started" : "seeded before");
    EXPECT_EQ(MersenneTwisterStops(5, seedAfterStart), MersenneTwisterStops(5, seedAfterStart));
    EXPECT_NE(MersenneTwisterStops(5, seedAfterStart), MersenneTwisterStops(6, seedAfterStart));
  }
  // Each engine's numbers start unseeded, so two machines take different entropy seeds.
  EXPECT_NE(MersenneTwisterStops(-1, false), MersenneTwisterStops(-1, false));
}

TEST(RNG, StopsArrayIsLiveAndReelDataSharesTheStrip) {
  std::vector<std::int32_t> strip = Strip(4);
  RNG rng(RNGType::Builtin, {ReelData(&strip)});
  const auto* live = &rng.GetRandSymbols();
  rng.Update();
  EXPECT_EQ(live, &rng.GetRandSymbols());
  // The strip grows after the RNG was built, and the new length must show through the pointer; a
  // ReelData without a strip has length 0.
  strip.resize(9);
  EXPECT_EQ(rng.reelsData[0].Length(), 9);
  EXPECT_EQ(ReelData().Length(), 0);
}

TEST(GameGlobal, ShuffleKeepsTheElementsAndYieldsBothOrders) {
  std::vector<int> empty;
  GameGlobal::Shuffle(empty);
  EXPECT_TRUE(empty.empty());
  std::vector<int> one{5};
  GameGlobal::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{5});

  std::set<std::vector<int>> orders;
  // Stops as soon as both orders have turned up; a fair shuffle would miss one in 200 tries with a
  // chance of 2^-199.
  for (int i = 0; i < 200 && orders.size() < 2; ++i) {
    std::vector<int> two{1, 2};
    GameGlobal::Shuffle(two);
    orders.insert(two);
  }
  EXPECT_EQ(orders.size(), 2u);

  std::vector<std::string> many{"a", "b", "c", "d", "e", "f"};
  GameGlobal::Shuffle(many);
  // Sorting undoes the shuffle, so a lost or doubled element shows whatever the order was.
  std::sort(many.begin(), many.end());
  EXPECT_EQ(many, (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
}

}  // namespace
}  // namespace Zelto

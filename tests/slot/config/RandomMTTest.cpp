#include "slot/config/RandomMT.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace Zelto {
namespace {

// Expected outputs computed independently with a Python MT19937 written from the generator's
// published definition and the machine's seeding and range rules.
struct SeedCase {
  std::uint64_t seed;
  std::array<std::uint64_t, 5> first;
  std::array<std::uint64_t, 8> outputs620to627;  // crosses the second regeneration
  std::array<std::int32_t, 10> rangeMinus7To12;
};

const SeedCase kSeedCases[] = {
    {4357,
     {4154871527u, 1962922533u, 3656112118u, 3061139850u, 1262607784u},
     {2684919519u, 3111918934u, 3259574221u, 729844935u, 4145343153u, 2752037505u, 2389272885u, 2614570494u},
     {2, 6, 11, -1, -3, -6, 5, 0, 1, -1}},
    {20240617,
     {2670828519u, 4011300379u, 2553128199u, 3780435248u, 4074568108u},
     {4033831366u, 1610541967u, 1760870991u, 3648699696u, 2784733825u, 2841468629u, 2384300054u, 2795085532u},
     {10, 10, 10, 1, 1, 6, 1, 9, -3, -2}},
};

TEST(RandomMT, MatchesIndependentlyComputedOutputs) {
  for (const auto& c : kSeedCases) {
    SCOPED_TRACE(c.seed);
    RandomMT mt(c.seed);
    EXPECT_EQ(mt.seedValue, c.seed);
    for (const auto expected : c.first) EXPECT_EQ(mt.RandomInt(), expected);
    for (int i = 5; i < 620; ++i) mt.RandomInt();
    for (const auto expected : c.outputs620to627) EXPECT_EQ(mt.RandomInt(), expected);

    RandomMT ranged(c.seed);
    for (const auto expected : c.rangeMinus7To12) EXPECT_EQ(ranged.RandomRange(-7, 12), expected);
  }
}

TEST(RandomMT, DefaultSeedAndReseeding) {
  RandomMT byDefault;
  RandomMT seeded(RandomMT::DEFAULT_SEED);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(byDefault.RandomInt(), seeded.RandomInt());

  seeded.SeedMT(20240617);
  EXPECT_EQ(seeded.RandomInt(), kSeedCases[1].first[0]);
  // Seeding uses the odd value: an even seed and the next odd one start alike.
  RandomMT even(4356);
  EXPECT_EQ(even.RandomInt(), kSeedCases[0].first[0]);
}

TEST(RandomMT, ReloadRegeneratesAndReturnsWordZero) {
  RandomMT mt;
  EXPECT_EQ(mt.ReloadMT(), kSeedCases[0].first[0]);
  EXPECT_EQ(mt.RandomInt(), kSeedCases[0].first[1]);
}

TEST(RandomMT, RangeStaysWithinBoundsAndReachesEveryValue) {
  RandomMT mt(99);
  std::set<std::int32_t> dice;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(mt.RandomRange(5, 5), 5);
    const auto die = mt.RandomRange(1, 6);
    ASSERT_GE(die, 1);
    ASSERT_LE(die, 6);
    dice.insert(die);
    const auto wide = mt.RandomRange(INT32_MIN, INT32_MAX);
    (void)wide;  // the span of 2^32 must neither overflow nor trap
    const auto negative = mt.RandomRange(-1000, -990);
    ASSERT_GE(negative, -1000);
    ASSERT_LE(negative, -990);
  }
  EXPECT_EQ(dice.size(), 6u);
  EXPECT_EQ(mt.RandomRange(3, 1), 3);  // reversed bounds: the low bound, not a division by zero
}

TEST(RandomMT, Dice) {
  RandomMT mt;
  EXPECT_EQ(mt.RollDice(6, 0), 0);
  EXPECT_EQ(mt.RollDice(6, -3), 0);
  for (int i = 0; i < 200; ++i) {
    const auto three = mt.D6(3);
    ASSERT_GE(three, 3);
    ASSERT_LE(three, 18);
    const auto d25 = mt.D25(2);
    ASSERT_GE(d25, 2);
    ASSERT_LE(d25, 50);
  }
  // RollDice draws RandomRange(1, face) once per die.
  RandomMT a(7), b(7);
  EXPECT_EQ(a.D20(2), b.RandomRange(1, 20) + b.RandomRange(1, 20));
}

}  // namespace
}  // namespace Zelto

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "PayoutRig.h"
#include "platform/resources/Resources.h"
#include "slot/config/MachineFile.h"
#include "slot/payout/FastPayout.h"
#include "slot/payout/PayoutFigures.h"

using namespace Zelto;

namespace {

void ExpectFastEqualsPlain(const MachineConfig& config, const std::string& name) {
  auto machine = MakePayout(config);
  const ComboTally plain = machine->CalcWinAllCombinations();
  for (unsigned threads : {1u, 3u}) {
    const std::optional<ComboTally> fast = FastExhaustive(*machine, threads);
    ASSERT_TRUE(fast.has_value()) << name;
    EXPECT_EQ(fast->calcs, plain.calcs) << name;
    EXPECT_EQ(fast->wins, plain.wins) << name;
    EXPECT_EQ(fast->sumLinePay, plain.sumLinePay) << name;
    EXPECT_EQ(fast->sumScatterPay, plain.sumScatterPay) << name;
    EXPECT_TRUE(*fast == plain) << name;
  }
}

// A random machine: 1 to 5 reels of 1 to 4 rows, short strips, rows with any-symbol entries,
// wilds (also in the first position), pay and free-spin ties, multipliers, scatters and lines
// that skip reels.
MachineConfig RandomMachine(std::mt19937& random) {
  const auto pick = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const int icons = pick(2, 6);
  const int reels = pick(1, 5);
  std::vector<std::vector<std::int32_t>> strips;
  std::vector<std::int32_t> rows;
  for (int r = 0; r < reels; ++r) {
    std::vector<std::int32_t> strip(static_cast<std::size_t>(pick(1, 6)));
    for (auto& id : strip) id = pick(0, icons - 1);
    strips.push_back(strip);
    rows.push_back(pick(1, 4));
  }
  std::vector<std::vector<std::int32_t>> lines(static_cast<std::size_t>(pick(1, 6)));
  for (auto& line : lines) {
    for (int r = 0; r < reels; ++r)
      line.push_back(pick(0, 5) == 0 ? -1 : pick(0, rows[static_cast<std::size_t>(r)] - 1));
  }
  MachineConfig config = MakeMachine(icons, strips, lines, rows);
  for (auto& icon : config.slotIcons) icon.useWildSubstitute = pick(0, 3) != 0;
  const int payRows = pick(0, 10);
  for (int k = 0; k < payRows; ++k) {
    std::vector<std::int32_t> line;
    for (int r = 0; r < reels; ++r) line.push_back(pick(-1, icons - 1));
    config.payTable.push_back(Row(line, pick(0, 4) * 5, pick(0, 3) == 0 ? pick(1, 3) : 0, pick(-1, 3)));
  }
  config.useWild = pick(0, 1) == 1;
  config.wild_id = pick(0, icons - 1);
  config.useWildInFirstPosition = pick(0, 1) == 1;
  config.useScatter = pick(0, 1) == 1;
  config.scatter_id = pick(0, icons - 1);
  for (int count = 1; count <= 4; ++count) {
    if (pick(0, 1) == 1) config.scatterPayTable.push_back({count, pick(0, 9), pick(0, 2), pick(0, 3), 1, {}});
  }
  // Every possible line: up to a thousand lines, whose product of multipliers would overflow.
  config.createAllPossibleLines = pick(0, 4) == 0;
  if (config.createAllPossibleLines) {
    for (auto& row : config.payTable) row->payMult = 1;
  }
  return config;
}

// The shipped machine with its strips cut to their first stops: the same layout, lines and
// pay tables at a size the plain evaluation covers quickly.
MachineConfig Shortened(MachineConfig config, std::size_t stops) {
  for (ReelConfig& reel : config.reels) {
    if (reel.symbOrder.size() > stops) reel.symbOrder.resize(stops);
  }
  return config;
}

}  // namespace

TEST(FastPath, AgreesWithThePlainEvaluationOnRandomMachines) {
  std::mt19937 random(20240611);
  for (int i = 0; i < 300; ++i) ExpectFastEqualsPlain(RandomMachine(random), "random machine " + std::to_string(i));
}

TEST(FastPath, AgreesWithThePlainEvaluationOnTheShippedMachines) {
  Resources::SetRoots({SLOTS_ASSETS_DIR});
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(SLOTS_ASSETS_DIR) / "machines")) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = "machines/" + entry.path().filename().string();
    auto loaded = LoadMachineFile(name);
    ASSERT_TRUE(loaded) << loaded.Error().ToString();
    // Four stops keep every line, row and wild variant in play at a size the plain evaluation
    // covers quickly; the machine of every possible line gets two.
    const MachineConfig& config = *loaded;
    ExpectFastEqualsPlain(Shortened(config, config.createAllPossibleLines ? 2 : 4), name);
  }
}

TEST(FastPath, PaysAndMultipliersNear2To31SaturateAsTheGameCreditsThem) {
  // Each stop shows A B A or B A B: two lines win on the first window, one on the second.
  constexpr std::int32_t kMax = INT32_MAX;
  MachineConfig config = MakeMachine(2, {{0, 1}, {0, 1}, {0, 1}}, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}});
  config.payTable = {Row({0, 0, 0}, kMax, kMax, kMax)};
  ExpectFastEqualsPlain(config, "near the limit");
  auto machine = MakePayout(config);
  const ComboTally tally = machine->CalcWinAllCombinations();
  EXPECT_EQ(tally.wins, 2);
  EXPECT_EQ(tally.sumLinePay, 2 * std::int64_t{kMax});
  EXPECT_EQ(tally.maxWin, kMax);
  EXPECT_EQ(tally.sumFreeSpins, 3 * std::int64_t{kMax});
}

TEST(FastPath, MachineTooLargeForATableIsLeftToThePlainEvaluation) {
  auto machine = MakePayout(MakeMachine(3, {{0, 1}, {1, 2}}, {{0, 0}}));
  EXPECT_FALSE(FastExhaustive(*machine, 1, 15).has_value());
  EXPECT_TRUE(FastExhaustive(*machine, 1, 16).has_value());
}

TEST(PayoutFigures, FreeSpinsConvergeToTheGeometricSum) {
  const auto value = ValueFreeSpins(90.0, 0.1);
  ASSERT_TRUE(value.has_value());
  EXPECT_NEAR(value->payoutPercent, 100.0, 1e-9);
  EXPECT_NEAR(value->freeSpinsPerPaidSpin, 0.1 / 0.9, 1e-12);
  EXPECT_FALSE(ValueFreeSpins(90.0, 1.0).has_value());
  const auto none = ValueFreeSpins(90.0, 0.0);
  ASSERT_TRUE(none.has_value());
  EXPECT_DOUBLE_EQ(none->payoutPercent, 90.0);
}

TEST(PayoutFigures, TallyFiguresAndVolatility) {
  ComboTally tally(2);
  tally.Add(4, 1, 0, 0, 1, 0);  // Y = 4: 2 total bets
  tally.Add(0, 1, 1, 0, 1, 2);  // a win by free spins alone
  tally.AddEmpty(2);
  EXPECT_EQ(tally.calcs, 4);
  EXPECT_EQ(tally.wins, 2);
  EXPECT_DOUBLE_EQ(tally.PayoutPercent(), 50.0);
  EXPECT_DOUBLE_EQ(tally.HitFrequency(), 0.5);
  EXPECT_DOUBLE_EQ(tally.MaxWinTotalBets(), 2.0);
  EXPECT_DOUBLE_EQ(tally.FreeSpinsPerSpin(), 0.75);
  EXPECT_NEAR(tally.StandardDeviation(), std::sqrt(1.0 - 0.25), 1e-12);
  EXPECT_EQ(tally.buckets[0], 3);
  EXPECT_EQ(tally.buckets[3], 1);  // [2, 5)
  EXPECT_EQ(VolatilityClass(4.9), "low");
  EXPECT_EQ(VolatilityClass(12), "high");
  EXPECT_EQ(VolatilityClass(25), "very high");
}

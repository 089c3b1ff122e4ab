#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "PayoutRig.h"
#include "base/EnumNames.h"
#include "platform/resources/Resources.h"
#include "slot/config/MachineFile.h"
#include "slot/config/SlotEnums.h"
#include "slot/payout/AnalyticPayout.h"
#include "slot/payout/FastPayout.h"
#include "slot/payout/PayoutFigures.h"

using namespace Zelto;

namespace {

std::string AnalyticTestFileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void ExpectRelativelyEqual(double analytic, double exhaustive, double tolerance, const std::string& what) {
  EXPECT_LE(std::abs(analytic - exhaustive), tolerance * std::abs(exhaustive) + 1e-14)
      << what << ": analytic " << analytic << ", exhaustive " << exhaustive;
}

// Every expected-value figure of the analytic payout against the enumeration of every stop
// combination, to 1e-12 relative.
void ExpectAnalyticEqualsExhaustive(const MachineConfig& config, const std::string& name) {
  auto machine = MakePayout(config);
  const std::optional<ComboTally> tally = FastExhaustive(*machine, 1);
  ASSERT_TRUE(tally.has_value()) << name;
  const Result<AnalyticFigures> figures = AnalyticPayout(*machine);
  ASSERT_TRUE(figures) << name << ": " << figures.Error().ToString();
  EXPECT_EQ(figures->combinations, static_cast<double>(tally->calcs)) << name;
  ExpectRelativelyEqual(figures->linePayoutPercent, tally->LinePayoutPercent(), 1e-12, name + " line payout");
  ExpectRelativelyEqual(figures->scatterPayoutPercent, tally->ScatterPayoutPercent(), 1e-12, name + " scatter payout");
  ExpectRelativelyEqual(figures->creditedScatterPayoutPercent, tally->CreditedScatterPayoutPercent(), 1e-12,
                        name + " credited scatter");
  ExpectRelativelyEqual(figures->PayoutPercent(), tally->PayoutPercent(), 1e-12, name + " payout");
  ExpectRelativelyEqual(figures->freeSpinsPerSpin, tally->FreeSpinsPerSpin(), 1e-12, name + " free spins");
  ASSERT_TRUE(figures->standardDeviation.has_value()) << name << ": " << figures->standardDeviationNote;
  // The variance is a difference of the mean square and the squared mean: compared on their scale.
  const double mean = tally->PayoutPercent() / 100;
  const double variance = tally->StandardDeviation() * tally->StandardDeviation();
  EXPECT_LE(std::abs(*figures->standardDeviation * *figures->standardDeviation - variance),
            1e-10 * (variance + mean * mean) + 1e-14)
      << name << " deviation: analytic " << *figures->standardDeviation << ", exhaustive "
      << tally->StandardDeviation();
  EXPECT_FALSE(figures->coinRangeMayCut) << name;
}

// The random machines, with multipliers left only where one line carries them (several lines
// tie their pays together through a multiplier, which the analytic payout refuses).
MachineConfig RandomAnalyticMachine(std::mt19937& random) {
  MachineConfig config = RandomPayoutMachine(random);
  if (config.createAllPossibleLines || config.lines.size() > 1) {
    for (auto& row : config.payTable) row->payMult = std::clamp(row->payMult, 0, 1);
  }
  return config;
}

}  // namespace

TEST(AnalyticPayout, EqualsTheExhaustivePayoutOnRandomMachines) {
  std::mt19937 random(20261226);
  for (int i = 0; i < 300; ++i)
    ExpectAnalyticEqualsExhaustive(RandomAnalyticMachine(random), "random machine " + std::to_string(i));
}

TEST(AnalyticPayout, EqualsTheExhaustivePayoutOnTheShippedAndBenchmarkMachines) {
  Resources::SetRoots({SLOTS_ASSETS_DIR});
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(SLOTS_ASSETS_DIR) / "machines"))
    files.push_back(entry.path());
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(SLOTS_ASSETS_DIR) / ".." / "bench" / "machines"))
    files.push_back(entry.path());
  for (const std::filesystem::path& file : files) {
    if (file.extension() != ".json") continue;
    const auto text = AnalyticTestFileText(file);
    auto parsed = ParseMachine(text, file.filename().string());
    ASSERT_TRUE(parsed) << parsed.Error().ToString();
    // Strips cut to a few stops keep every line, row and wild variant in play at a size the
    // enumeration covers in a sanitized build.
    ExpectAnalyticEqualsExhaustive(ShortenedStrips(*parsed, parsed->createAllPossibleLines ? 3 : 6),
                                   file.filename().string());
  }
}

namespace {

// The jackpot level of one window as the game picks it: the jackpot symbol, or the symbol most
// often in view, and the highest level in use whose count it reaches.
JackPotType GameJackpotOf(const MachineConfig& config, const std::vector<std::int32_t>& window) {
  std::vector<std::int32_t> counts(config.slotIcons.size(), 0);
  for (std::int32_t id : window) ++counts[static_cast<std::size_t>(id)];
  const std::int32_t count = config.jp_symbol_id != -1 ? counts[static_cast<std::size_t>(config.jp_symbol_id)]
                                                       : *std::max_element(counts.begin(), counts.end());
  if (config.useMegaJacPot && count >= config.megaJackPotCount) return JackPotType::Mega;
  if (config.useMaxiJacPot && count >= config.maxiJackPotCount) return JackPotType::Maxi;
  if (config.useMiniJacPot && count >= config.miniJackPotCount) return JackPotType::Mini;
  return JackPotType::None;
}

// Small windows with low counts, so that several symbols reach a count in one window and a
// higher level may need fewer symbols than a lower one.
MachineConfig RandomJackpotMachine(std::mt19937& random) {
  const auto pick = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const int icons = pick(2, 4);
  const int reels = pick(1, 4);
  std::vector<std::vector<std::int32_t>> strips;
  std::vector<std::int32_t> rows;
  int window = 0;
  for (int r = 0; r < reels; ++r) {
    std::vector<std::int32_t> strip(static_cast<std::size_t>(pick(1, 5)));
    for (auto& id : strip) id = pick(0, icons - 1);
    strips.push_back(strip);
    rows.push_back(pick(1, 3));
    window += rows.back();
  }
  MachineConfig config =
      MakeMachine(icons, strips, {std::vector<std::int32_t>(static_cast<std::size_t>(reels), 0)}, rows);
  config.jp_symbol_id = pick(0, 2) == 0 ? pick(0, icons - 1) : -1;
  config.useMiniJacPot = pick(0, 3) != 0;
  config.useMaxiJacPot = pick(0, 3) != 0;
  config.useMegaJacPot = pick(0, 3) != 0;
  config.miniJackPotCount = pick(1, window);
  config.maxiJackPotCount = pick(1, window);
  config.megaJackPotCount = pick(1, window);
  return config;
}

}  // namespace

TEST(AnalyticPayout, JackpotChancesEqualTheEnumeratedWindows) {
  std::mt19937 random(7);
  for (int i = 0; i < 200; ++i) {
    const MachineConfig config = RandomJackpotMachine(random);
    auto machine = MakePayout(config);
    std::map<JackPotType, std::int64_t> hits;
    for (std::int64_t index = 0; index < machine->CombinationsCount(); ++index) {
      machine->SetTriples(machine->CombinationAt(index));
      ++hits[GameJackpotOf(config, machine->window.IDs())];
    }
    const Result<AnalyticFigures> figures = AnalyticPayout(*machine);
    ASSERT_TRUE(figures) << figures.Error().ToString();
    const std::size_t used = std::size_t{config.useMiniJacPot} + config.useMaxiJacPot + config.useMegaJacPot;
    ASSERT_EQ(figures->jackpots.size(), used) << "machine " << i;
    for (const JackpotFigures& jackpot : figures->jackpots) {
      ASSERT_TRUE(jackpot.chancePerSpin.has_value());
      const double enumerated =
          static_cast<double>(hits[jackpot.type]) / static_cast<double>(machine->CombinationsCount());
      EXPECT_NEAR(*jackpot.chancePerSpin, enumerated, 1e-12) << "machine " << i << " level " << EnumName(jackpot.type);
    }
  }
}

TEST(AnalyticPayout, JackpotGrowthFollowsTheMachinesSettings) {
  struct Case {
    JackPotIncType type;
    std::int32_t value;
    std::int32_t start;
    std::int32_t growth;
  };
  const Case cases[] = {
      {JackPotIncType::Const, 5, 1000, 5},
      {JackPotIncType::Percent, 10, 1000, 100},
      {JackPotIncType::Percent, 3, 10, 0},  // truncated towards zero, as the game grows it
  };
  for (const Case& c : cases) {
    // Every window shows nine A: the mega jackpot is hit on every spin.
    MachineConfig config = MakeMachine(2, {{A}, {A}, {A}}, {{0, 0, 0}});
    config.useMegaJacPot = true;
    config.megaJackPotCount = 9;
    config.jackPotIncType = c.type;
    config.jackPotIncValue = c.value;
    config.player.megaStart = c.start;
    const Result<AnalyticFigures> figures = AnalyticPayout(config);
    ASSERT_TRUE(figures);
    ASSERT_EQ(figures->jackpots.size(), 1u);
    const JackpotFigures& mega = figures->jackpots[0];
    EXPECT_EQ(mega.type, JackPotType::Mega);
    EXPECT_EQ(mega.growthPerSpin, c.growth);
    ASSERT_TRUE(mega.chancePerSpin.has_value());
    EXPECT_DOUBLE_EQ(*mega.chancePerSpin, 1.0);
    ASSERT_TRUE(mega.SpinsBetweenHits().has_value());
    EXPECT_DOUBLE_EQ(*mega.SpinsBetweenHits(), 1.0);
    EXPECT_DOUBLE_EQ(*mega.MeanHitCoins(), c.growth);
    EXPECT_DOUBLE_EQ(mega.GrowthReturnPercent(50.0), c.growth / 50.0 * 100.0);
  }
}

TEST(AnalyticPayout, StripsOfAThousandAndCombinationsBeyond64Bits) {
  std::vector<std::int32_t> strip;
  for (int i = 0; i < 1000; ++i) strip.push_back(i % 4);
  struct Case {
    std::size_t reels;
    double linePayout;
  };
  const Case cases[] = {{3, std::pow(0.25, 3) * 8 * 100}, {10, std::pow(0.25, 10) * 8 * 100}};
  for (const Case& c : cases) {
    MachineConfig config =
        MakeMachine(4, std::vector<std::vector<std::int32_t>>(c.reels, strip), {std::vector<std::int32_t>(c.reels, 1)});
    config.payTable = {Row(std::vector<std::int32_t>(c.reels, A), 8)};
    auto machine = MakePayout(config);
    EXPECT_EQ(machine->CombinationsFit(), c.reels == 3);
    const Result<AnalyticFigures> figures = AnalyticPayout(*machine);
    ASSERT_TRUE(figures) << figures.Error().ToString();
    EXPECT_DOUBLE_EQ(figures->combinations, std::pow(1000.0, static_cast<double>(c.reels)));
    EXPECT_NEAR(figures->linePayoutPercent, c.linePayout, 1e-12 * c.linePayout);
    // The random test draws every reel on its own where one index cannot number the combinations.
    EXPECT_EQ(machine->TestWin(50, 3).calcs, 50);
  }
}

TEST(AnalyticPayout, AMultiplierThatTiesLinesTogetherIsRefused) {
  const std::vector<std::int32_t> strip{A, B};
  MachineConfig config = MakeMachine(2, {strip, strip}, {{0, 0}, {1, 1}});
  config.payTable = {Row({A, A}, 5, 0, 2)};
  const Result<AnalyticFigures> refused = AnalyticPayout(config);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.Error().ToString(),
            "a pay row with a pay multiplier wins on line 1 of 2: the multiplier applies to every line's pay, which "
            "ties the lines together, so the figures need the enumeration (--exhaustive)");
  // On a single line the multiplier is that line's own.
  config.lines.pop_back();
  const Result<AnalyticFigures> single = AnalyticPayout(config);
  ASSERT_TRUE(single);
  EXPECT_DOUBLE_EQ(single->linePayoutPercent, 0.25 * 10 * 100);
}

TEST(AnalyticPayout, SymbolSharesAreCountsOverTheLength) {
  for (std::size_t length : {3u, 7u, 10u, 49u, 255u, 1000u}) {
    auto machine = MakePayout(MakeMachine(2, {std::vector<std::int32_t>(length, B)}, {{0}}));
    EXPECT_EQ(machine->GetReelSymbHitPropabilities(0), (std::vector<float>{0.0f, 1.0f})) << length;
  }
  auto machine = MakePayout(MakeMachine(2, {{A, B, B}}, {{0}}));
  EXPECT_EQ(machine->GetReelSymbHitPropabilities(0), (std::vector<float>{1.0f / 3.0f, 2.0f / 3.0f}));
}

// Free spins chain the spins of a round, so the random test's interval is taken over rounds: on a
// machine where three spins in four are free, the exact return lies inside the 95 % interval of
// most runs (an interval over single spins held it in about one run of four).
TEST(AnalyticPayout, TheRandomTestsIntervalCoversTheExactReturnOnAFreeSpinRichMachine) {
  const std::vector<std::int32_t> strip{A, B, C};
  MachineConfig config = MakeMachine(3, {strip, strip, strip}, {{1, 1, 1}});
  config.payTable = {Row({A, A, A}, 0, 20), Row({B, B, kAny}, 20), Row({C, kAny, kAny}, 1)};
  config.linebet = 1;
  auto machine = MakePayout(config);
  const Result<AnalyticFigures> figures = AnalyticPayout(*machine);
  ASSERT_TRUE(figures);
  const auto exact = ValueFreeSpins(figures->PayoutPercent(), figures->freeSpinsPerSpin);
  ASSERT_TRUE(exact);
  int covered = 0;
  constexpr int kRuns = 40;
  for (int seed = 1; seed <= kRuns; ++seed) {
    const RandomTestResult r = machine->TestWin(1500, static_cast<std::uint64_t>(seed));
    EXPECT_LT(r.rounds, r.calcs);
    if (r.confidenceLow <= exact->payoutPercent && exact->payoutPercent <= r.confidenceHigh) ++covered;
  }
  EXPECT_GE(covered, 30) << "of " << kRuns;
}

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "slot/economy/Economy.h"
#include "slot/economy/EconomyFile.h"
#include "slot/payout/PayoutRig.h"

namespace Zelto {
namespace {

// A file every case below breaks in one place.
std::string EconomyText(const std::string& pattern = R"({"spinsPerHour": 500, "lineBet": 5, "sessionMinutes": 30})",
                        const std::string& extra = "") {
  return R"({"machines": ["m.json"], "playPattern": )" + pattern +
         R"(, "startingCoins": {"table": "PlayerInfo.json"}, "dailyReward": {"coins": [10, 30]},
            "freeBonus": {"waitSeconds": 1800, "wheelPrizes": [1, 3]},
            "levelProgressEvents": {"Scatter_3": 100}, "wheelEvents": ["StartFortuneWheel"])" +
         extra + "}";
}

TEST(EconomyFile, ReadsEveryGiftSourceAndThePlayPattern) {
  auto parsed = ParseEconomyFile(EconomyText(R"({"spinsPerHour": 500, "lineBet": 5, "lines": 20,
      "sessionMinutes": 30, "sessionsPerDay": 2})"),
                                 "economy.json");
  ASSERT_TRUE(parsed) << parsed.Error().ToString();
  EXPECT_EQ(parsed->machines, std::vector<std::string>{"m.json"});
  EXPECT_EQ(parsed->playPattern.lines, 20);
  EXPECT_EQ(parsed->playPattern.sessionsPerDay, 2);
  EXPECT_EQ(parsed->startingCoinsKey, "PlayerBaseGivenPoint");
  EXPECT_EQ(parsed->dailyRewards, (std::vector<std::int64_t>{10, 30}));
  EXPECT_EQ(parsed->dailyRewardHours, 24);
  EXPECT_EQ(parsed->wheelPrizes, (std::vector<std::int64_t>{1, 3}));
  EXPECT_EQ(parsed->levelProgressEvents.at("Scatter_3"), 100);
  // No lines: the machine's own.
  EXPECT_FALSE(ParseEconomyFile(EconomyText(), "e.json")->playPattern.lines.has_value());
}

TEST(EconomyFile, ABadFieldIsRefusedWithItsKeyNamed) {
  struct Case {
    std::string text;
    std::string message;
  };
  const std::string plain = R"({"spinsPerHour": 500, "sessionMinutes": 30)";
  const Case cases[] = {
      {"[1]", "expected an object"},
      {"{", "not valid JSON"},
      {EconomyText(R"({"spinsPerHour": -5, "sessionMinutes": 30})"),
       "key \"playPattern.spinsPerHour\": must be above 0, found -5"},
      {EconomyText(R"({"sessionMinutes": 30})"), "key \"playPattern.spinsPerHour\": is required"},
      {EconomyText(plain + R"(, "lineBet": 0})"), "key \"playPattern.lineBet\": must be 1 or more, found 0"},
      {EconomyText(plain + R"(, "lines": 2.5})"), "key \"playPattern.lines\""},
      {EconomyText(R"({"spinsPerHour": 500, "sessionMinutes": 800, "sessionsPerDay": 2})"),
       "key \"playPattern.sessionMinutes\": must be at most 720, found 800"},
      {EconomyText(plain + R"(, "spinsperhour": 1})"), "key \"playPattern.spinsperhour\": unknown key"},
      {EconomyText(plain + "}", R"(, "dailyReward": {"coins": [10, -1]})"),
       "key \"dailyReward.coins[1]\": must be 0 or more, found -1"},
      {EconomyText(plain + "}", R"(, "dailyReward": {"coins": []})"), "key \"dailyReward.coins\": lists no coins"},
      {EconomyText(plain + "}", R"(, "freeBonus": {"waitSeconds": "soon"})"), "key \"freeBonus.waitSeconds\""},
      {EconomyText(plain + "}", R"(, "levelProgressEvents": {"Scatter_3": -1})"),
       "key \"levelProgressEvents.Scatter_3\": must be 0 or more"},
      {EconomyText(plain + "}", R"(, "startingCoins": {"key": "X"})"), "key \"startingCoins.table\": is required"},
      {EconomyText(plain + "}", R"(, "machines": [])"), "key \"machines\": names no machine file"},
      {EconomyText(plain + "}", R"(, "gifts": 1)"), "key \"gifts\": unknown key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto parsed = ParseEconomyFile(c.text, "economy.json");
    ASSERT_FALSE(parsed);
    const std::string message = parsed.Error().ToString();
    EXPECT_NE(message.find("economy.json"), std::string::npos) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
}

TEST(EconomyTimedGifts, APlayerTakesEachGiftTheMomentItIsReadyWhileInTheGame) {
  struct Case {
    double periodSeconds;
    std::int32_t sessionsPerDay;
    double sessionMinutes;
    double perDay;
  };
  const Case cases[] = {
      {600, 2, 30, 6},         // at 0, 10 and 20 minutes of each session
      {1800, 2, 30, 2},        // once a session: the next is due as the session ends
      {86400, 3, 20, 1},       // the daily reward, however often the player comes
      {3600, 1, 150, 3},       // 0, 60 and 120 minutes
      {7200, 6, 30, 6},        // due between sessions, taken as the next one starts
      {5 * 3600.0, 6, 30, 3},  // taken at 0 h, 8 h, 16 h: a session every 4 hours, due every 5
      {3 * 86400.0, 1, 60, 1.0 / 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.periodSeconds);
    PlayPattern pattern;
    pattern.sessionsPerDay = c.sessionsPerDay;
    pattern.sessionMinutes = c.sessionMinutes;
    EXPECT_NEAR(TimedPaymentsPerDay(c.periodSeconds, pattern), c.perDay, 1e-3);
  }
}

// Shapes of spins with the given shares: {paid scatters, winning lines, combinations}.
WinShapes EconomyShapes(std::int32_t lines, std::vector<std::array<std::int32_t, 3>> counts) {
  WinShapes shapes(lines, 5);
  for (const auto& [scatters, winLines, combos] : counts) shapes.Add(scatters, winLines, combos);
  return shapes;
}

TEST(EconomyLevels, LevelsPerSpinFollowTheProgressRuleIncludingWhatALevelUpLeavesBehind) {
  struct Case {
    const char* what;
    WinShapes shapes;
    SpinProgressRule rule;
    double levelsPerSpin;
  };
  const Case cases[] = {
      {"every spin loses 0.5: 200 spins a level", EconomyShapes(1, {{0, 0, 1}}), {0.5, 2, {}}, 1.0 / 200},
      // 30, 60, 90, 120: the 20 beyond the level are lost with the reset to 0.
      {"every spin wins one line of 30", EconomyShapes(1, {{0, 1, 1}}), {0.5, 30, {}}, 0.25},
      {"a spin of 250 gains two levels", EconomyShapes(1, {{0, 1, 1}}), {0.5, 250, {}}, 2.0},
      // From 0: a win levels up at once; a loss goes to 50, from where any spin levels up: 1.5
      // spins a level.
      {"half lose 50, half win 100", EconomyShapes(1, {{0, 0, 1}, {0, 1, 1}}), {50, 100, {}}, 2.0 / 3},
      // The scatter event levels up, then the line progress starts from 0 again.
      {"scatter event, then a line of 150", EconomyShapes(2, {{3, 1, 1}}), {0.5, 150, {{3, 100.0}}}, 2.0},
      {"scatter event, then a line of 50", EconomyShapes(2, {{3, 1, 1}}), {0.5, 50, {{3, 100.0}}}, 1.0},
      {"a scatter win without an event adds the lines only",
       EconomyShapes(2, {{4, 0, 1}, {0, 1, 1}}),
       {0.5, 50, {{3, 100.0}}},
       0.25},
      {"nothing ever moves on", EconomyShapes(1, {{0, 0, 1}}), {0, 0, {}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(LevelsPerSpin(c.shapes, c.rule), c.levelsPerSpin, 1e-9);
  }
}

// Spin after spin as the wallet adds progress, for shapes drawn at random.
double SimulatedLevelsPerSpin(const WinShapes& shapes, const SpinProgressRule& rule, int spins) {
  std::vector<double> weights(shapes.combos.begin(), shapes.combos.end());
  std::discrete_distribution<std::size_t> draw(weights.begin(), weights.end());
  std::mt19937_64 random(11);
  double progress = 0;
  std::int64_t levels = 0;
  const auto add = [&](double amount) {
    progress += amount;
    if (progress >= 100) {
      levels += static_cast<std::int64_t>(std::floor(progress / 100));
      progress = 0;
    }
  };
  for (int spin = 0; spin < spins; ++spin) {
    const std::size_t index = draw(random);
    const auto scatters = static_cast<std::int32_t>(index / static_cast<std::size_t>(shapes.lines + 1));
    const auto lines = static_cast<std::int32_t>(index % static_cast<std::size_t>(shapes.lines + 1));
    if (scatters == 0 && lines == 0) {
      add(rule.lose);
      continue;
    }
    const auto event = rule.scatterEvents.find(scatters);
    if (event != rule.scatterEvents.end()) add(event->second);
    add(rule.perWinLine * lines);
  }
  return static_cast<double>(levels) / spins;
}

TEST(EconomyLevels, TheExactRateMatchesALongRunOfSpins) {
  // Shaped like a five-reel machine at line bet 5: most spins lose, some win a few lines, a few
  // pay scatters, of which three and five level up at once.
  const WinShapes shapes = EconomyShapes(4, {{0, 0, 5400},
                                             {0, 1, 2500},
                                             {0, 2, 900},
                                             {0, 3, 250},
                                             {0, 4, 30},
                                             {3, 0, 60},
                                             {3, 1, 30},
                                             {4, 0, 8},
                                             {4, 2, 2},
                                             {5, 1, 1}});
  const SpinProgressRule rules[] = {
      {0.5, 10, {{3, 100.0}, {5, 100.0}}}, {0.05, 1, {{3, 100.0}, {5, 100.0}}}, {0.5, 45, {{3, 30.0}}}};
  for (const SpinProgressRule& rule : rules) {
    SCOPED_TRACE(rule.perWinLine);
    const double exact = LevelsPerSpin(shapes, rule);
    EXPECT_NEAR(SimulatedLevelsPerSpin(shapes, rule, 2'000'000), exact, exact * 0.02);
  }
}

// Three reels of [A, B] (8 combinations) and one line on the base row: A A A pays 4, B B B
// pays 2 and starts the wheel, each in 1 of 8 combinations: 75 % of the line bet.
EconomyInputs TinyEconomy() {
  MachineConfig machine = MakeMachine(2, {{A, B}, {A, B}, {A, B}}, {{2, 2, 2}});
  machine.payTable = {Row({A, A, A}, 4), Row({B, B, B}, 2)};
  machine.payTable[1]->LineEvent.handlers = {"StartFortuneWheel"};
  machine.loseSpinLevelProgress = 0;
  machine.winSpinLevelProgress = 50;  // x line bet 4: two levels a winning spin
  machine.player.levelUpReward = 1;
  EconomyInputs inputs;
  inputs.machineNames = {"tiny"};
  inputs.machines = {machine};
  inputs.startingCoins = 30;
  EconomyFile& file = inputs.file;
  file.playPattern = {.spinsPerHour = 100, .lineBet = 4, .lines = {}, .sessionMinutes = 60, .sessionsPerDay = 1};
  file.dailyRewards = {10, 30};
  file.freeBonusWaitSeconds = 1800;
  file.wheelPrizes = {1, 3};
  file.wheelEvents = {"StartFortuneWheel"};
  return inputs;
}

TEST(EconomyMeasure, CombinesTheMachineWithEveryGiftOnAHandCheckedMachine) {
  auto report = MeasureEconomy(TinyEconomy(), 1);
  ASSERT_TRUE(report) << report.Error().ToString();
  ASSERT_EQ(report->machines.size(), 1u);
  const MachineEconomy& m = report->machines[0];
  EXPECT_EQ(m.totalBet, 4);
  EXPECT_DOUBLE_EQ(m.machinePercent, 75);
  EXPECT_DOUBLE_EQ(m.betPerHour, 400);
  EXPECT_DOUBLE_EQ(m.winPerHour, 300);
  EXPECT_DOUBLE_EQ(m.levelsPerSpin, 0.5);     // a quarter of the spins, two levels each
  EXPECT_DOUBLE_EQ(m.levelCoinsPerHour, 50);  // 100 spins x 0.5 x 1 coin
  EXPECT_DOUBLE_EQ(m.wheelEventsPerSpin, 0.125);
  EXPECT_DOUBLE_EQ(m.wheelEventCoinsPerHour, 25);    // 100 x 1/8 x 2 coins on average
  EXPECT_NEAR(m.dailyRewardCoinsPerHour, 20, 1e-9);  // one a day, an hour of play a day
  EXPECT_NEAR(m.freeBonusCoinsPerHour, 4, 1e-9);     // two wheels an hour
  EXPECT_NEAR(m.giftsPerHour, 99, 1e-9);
  EXPECT_DOUBLE_EQ(m.returnWithoutGifts, 75);
  EXPECT_NEAR(m.returnWithGifts, 99.75, 1e-9);
  // A coin lost an hour: 30 starting coins last 30 hours, one a day.
  ASSERT_TRUE(m.hoursUntilBroke);
  EXPECT_NEAR(*m.hoursUntilBroke, 30, 1e-6);
  EXPECT_NEAR(*m.daysUntilBroke, 30, 1e-6);
  EXPECT_NEAR(report->returnWithGifts, 99.75, 1e-9);
}

TEST(EconomyMeasure, GiftsThatOutpaceTheLossesMeanTheCoinsNeverRunOut) {
  EconomyInputs inputs = TinyEconomy();
  inputs.machines[0].player.levelUpReward = 10;  // 500 coins an hour of level-ups alone
  auto report = MeasureEconomy(inputs, 1);
  ASSERT_TRUE(report);
  EXPECT_GT(report->machines[0].returnWithGifts, 100);
  EXPECT_FALSE(report->machines[0].hoursUntilBroke);
  // Without the reward in use the level-ups pay nothing.
  inputs.machines[0].player.useLevelRevard = false;
  EXPECT_DOUBLE_EQ(MeasureEconomy(inputs, 1)->machines[0].levelCoinsPerHour, 0);
}

TEST(EconomyMeasure, APlayerOnFewerLinesAndAboveTheMaximumLineBetPlaysWhatTheMachineAllows) {
  EconomyInputs inputs = TinyEconomy();
  MachineConfig& machine = inputs.machines[0];
  machine.lines.push_back({2, {0, 0, 0}});  // the top row shows the other symbol: A A A there is B B B below
  machine.player.maxLineBet = 3;
  inputs.file.playPattern.lines = 1;
  auto report = MeasureEconomy(inputs, 1);
  ASSERT_TRUE(report);
  EXPECT_EQ(report->machines[0].lines, 1);
  EXPECT_EQ(report->machines[0].lineBet, 3);
  EXPECT_DOUBLE_EQ(report->machines[0].betPerHour, 300);
}

}  // namespace
}  // namespace Zelto

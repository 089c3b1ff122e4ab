/*
 * Parses the shipped economy file and compares its figures with the constants and tables that the
 * scene code uses. A change on either side alone makes the test fail, so both have to be edited
 * together.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/shell/LobbyScene.h"
#include "content/shell/PersistentServices.h"
#include "content/wheel/WheelContent.h"
#include "slot/economy/EconomyFile.h"
#include "wheel/SlotEvents.h"

namespace {

// The economy file states the gifts the game keeps in its scene code, so the figures it gives
// hold only while both say the same.
TEST(ShippedEconomy, StatesTheGiftsTheGameGives) {
  const std::string path = std::string(SLOTS_ASSETS_DIR) + "/economy/shipped.json";
  std::ifstream in(path);
  ASSERT_TRUE(in) << path;
  std::ostringstream text;
  text << in.rdbuf();
  auto economy = Zelto::ParseEconomyFile(text.str(), path);
  // Stops here on a parse error, because the checks below read through the result.
  ASSERT_TRUE(economy) << economy.Error().ToString();

  std::vector<std::int64_t> daily(DailyRewards().begin(), DailyRewards().end());
  EXPECT_EQ(economy->dailyRewards, daily);
  EXPECT_EQ(economy->dailyRewardHours, 24);
  EXPECT_EQ(economy->freeBonusWaitSeconds, kFreeBonusWaitSeconds);
  std::vector<std::int64_t> prizes;
  // Keeps the wheel's own order, so the same prizes listed in another order do not match.
  for (const WheelPrize& prize : WheelPrizes()) prizes.push_back(prize.coins);
  EXPECT_EQ(economy->wheelPrizes, prizes);
  // The whole map is compared: an extra or missing event fails as much as a wrong value.
  EXPECT_EQ(economy->levelProgressEvents,
            (std::map<std::string, double>{{"Scatter_3", Zelto::SlotEvents::kScatterLevelProgress},
                                           {"Scatter_5", Zelto::SlotEvents::kScatterLevelProgress}}));
  EXPECT_EQ(economy->wheelEvents, std::vector<std::string>{"StartFortuneWheel"});
  EXPECT_EQ(economy->startingCoinsTable, "../tables/src/PlayerInfo.json");
  EXPECT_EQ(economy->machines.size(), 7u);
}

}  // namespace

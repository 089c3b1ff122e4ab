/*
 * Checks that Validate on the machine, reel and player settings pulls out-of-range fields to the
 * nearest bound and leaves the others alone. Each test fills a config with bad values, calls
 * Validate once or twice and reads the fields back.
 */
#include "slot/config/MachineConfig.h"

#include <gtest/gtest.h>

namespace Zelto {
namespace {

TEST(SlotControllerConfigValidate, ClampsEveryRangedField) {
  SlotControllerConfig config;
  config.miniJackPotCount = 3;
  config.maxiJackPotCount = 12;
  config.megaJackPotCount = -4;
  config.mainRotateTimeRandomize = 50;
  config.inRotAngle = 15.0f;
  config.outRotAngle = -1.0f;
  config.inRotTime = 2.0f;
  config.outRotTime = -0.5f;
  config.jackPotIncValue = -3;
  config.scatterPayTable.resize(3);
  config.scatterPayTable[0].payMult = 0;
  config.scatterPayTable[1].payMult = -2;
  config.scatterPayTable[2].payMult = 4;
  config.Validate();
  // Each jackpot count has its own minimum: 3 rises to 7 here and -4 to 10 for the mega one, while
  // 12 is in range and stays.
  EXPECT_EQ(config.miniJackPotCount, 7);
  EXPECT_EQ(config.maxiJackPotCount, 12);
  EXPECT_EQ(config.megaJackPotCount, 10);
  EXPECT_EQ(config.mainRotateTimeRandomize, 20);
  // Exact comparison of floats is fine, as a clamp returns the bound itself.
  EXPECT_EQ(config.inRotAngle, 10.0f);
  EXPECT_EQ(config.outRotAngle, 0.0f);
  EXPECT_EQ(config.inRotTime, 1.0f);
  EXPECT_EQ(config.outRotTime, 0.0f);
  EXPECT_EQ(config.jackPotIncValue, 0);
  EXPECT_EQ(config.scatterPayTable[0].payMult, 1);
  EXPECT_EQ(config.scatterPayTable[1].payMult, 1);
  EXPECT_EQ(config.scatterPayTable[2].payMult, 4);

  // One field can show one end of its range per call, so the lower end needs a second.
  config.mainRotateTimeRandomize = -5;
  config.Validate();
  EXPECT_EQ(config.mainRotateTimeRandomize, 0);
}

TEST(ReelAndPlayerConfigValidate, ClampAsTheComponentsDo) {
  ReelConfig reel;
  reel.spinStartRandomize = 50;
  reel.spinStartDelay = -1.0f;
  reel.spinSpeedMultiplier = -2;
  reel.addRotateTime = -0.5f;
  reel.Validate();
  EXPECT_EQ(reel.spinStartRandomize, 20);
  EXPECT_EQ(reel.spinStartDelay, 0.0f);
  EXPECT_EQ(reel.spinSpeedMultiplier, 0);
  EXPECT_EQ(reel.addRotateTime, 0.0f);

  PlayerConfig player;
  player.maxLineBet = 0;
  player.defLineBet = 9;
  player.maxAutoSpins = 10;
  player.defAutoSpins = 0;
  player.defCoinsCount = -5;
  player.megaStart = -1;
  player.Validate();
  EXPECT_EQ(player.maxLineBet, 1);
  // The default bet is held to the maximum after that was raised from 0 to 1; clamped against the
  // old maximum, 9 would not end at 1.
  EXPECT_EQ(player.defLineBet, 1);
  EXPECT_EQ(player.defAutoSpins, 1);
  EXPECT_EQ(player.defCoinsCount, 0);
  EXPECT_EQ(player.megaStart, 0);
}

}  // namespace
}  // namespace Zelto

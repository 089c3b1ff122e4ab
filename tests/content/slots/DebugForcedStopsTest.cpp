/*
 * Tests the debug setting that forces where the reels stop, in two stages. The parameterised cases
 * check how its text is parsed into numbers. The other test loads a real machine, writes the
 * setting, runs one frame and looks at what the reels took from it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/slots/DebugForcedStops.h"
#include "content/slots/SlotScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/resources/Resources.h"
#include "platform/settings/Settings.h"
#include "slot/SlotController.h"
#include "slot/reels/SlotGroupBehavior.h"

namespace {

struct StopsCase {
  std::string text;
  // Holds nullopt where the whole text must be refused; no part of a bad text is kept.
  std::optional<std::vector<std::int32_t>> stops;
};

class DebugForcedStopsParse : public ::testing::TestWithParam<StopsCase> {};

TEST_P(DebugForcedStopsParse, ReadsOneStopPerReel) {
  EXPECT_EQ(DebugForcedStops::ParseStops(GetParam().text), GetParam().stops) << GetParam().text;
}

// A stop of -1 is accepted while -2 is not, and 99999999999 is refused because it does not fit in
// 32 bits.
INSTANTIATE_TEST_SUITE_P(Texts, DebugForcedStopsParse,
                         ::testing::Values(StopsCase{"3 7 1 0 5", std::vector<std::int32_t>{3, 7, 1, 0, 5}},
                                           StopsCase{"3,7, 1", std::vector<std::int32_t>{3, 7, 1}},
                                           StopsCase{"-1 4", std::vector<std::int32_t>{-1, 4}},
                                           StopsCase{"", std::nullopt}, StopsCase{"  ", std::nullopt},
                                           StopsCase{"3 x 1", std::nullopt}, StopsCase{"3 -2", std::nullopt},
                                           StopsCase{"3.5", std::nullopt}, StopsCase{"99999999999", std::nullopt}));

struct ArmCase {
  std::string text;
  bool armed;  // else refused with a warning naming the reel
};

// Slot_3X3's strips have 24 symbols: a stop is one of 0..23. A larger one (2^31 - 1 would turn the
// reel by two billion tiles) forces nothing. The refusals come first: an armed setting stays
// armed until the next spin.
TEST(DebugForcedStopsArm, OnlyStopsOnTheStripsAreForced) {
  Engine engine;
  Resources::SetRoots({SLOTS_ASSETS_DIR});
  // Clears stored settings before the scene loads, so no earlier value can arm the reels.
  Settings::DeleteAll();
  RegisterSlotScenes();
  ASSERT_TRUE(SceneManager::LoadScene("Slot_3X3"));
  engine.RunFrames(3);
  Zelto::SlotController* machine = Zelto::SlotController::Instance();
  ASSERT_NE(machine, nullptr);
  ASSERT_EQ(machine->slotGroupsBeh.at(0)->symbOrder.size(), 24u);

  // 24 is one past the last stop and 23 is the last. A -1 does not prevent arming, and neither
  // does the 99, a fourth number on a machine with three reels.
  const ArmCase cases[] = {{"24 0 0", false}, {"0 2147483647 0", false}, {"23 0 -1", true}, {"5 0 0 99", true}};
  for (const ArmCase& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> warnings;
    // The callback writes to a vector local to this round, so it has to be removed before the
    // round ends.
    const auto id = Debug::AddLogCallback([&warnings](const std::string& message, const std::string&, LogType type) {
      if (type == LogType::Warning) warnings.push_back(message);
    });
    Settings::SetString(DebugForcedStops::kSettingKey, c.text);
    engine.RunFrames(1);
    Debug::RemoveLogCallback(id);
    // The setting is used up within one frame, whether it was armed or refused.
    EXPECT_FALSE(Settings::HasKey(DebugForcedStops::kSettingKey));
    if (c.armed) {
      EXPECT_TRUE(warnings.empty());
      EXPECT_TRUE(machine->slotGroupsBeh[0]->simulate);
      // stoi reads only the leading number, the first reel's stop: "23 0 -1" gives 23.
      EXPECT_EQ(machine->slotGroupsBeh[0]->simPos, std::stoi(c.text));
    } else {
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_NE(warnings[0].find("is not on its strip of 24 symbols, nothing is forced"), std::string::npos)
          << warnings[0];
      for (const auto& reel : machine->slotGroupsBeh) EXPECT_FALSE(reel->simulate);
    }
  }
  Settings::DeleteAll();
}

}  // namespace

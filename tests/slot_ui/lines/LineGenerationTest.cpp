/*
 * Checks how the lines controller builds one line for each way to pick a row on every reel. The
 * first tests look at the list of row combinations alone; the others set up a whole machine, let
 * one frame run and inspect the lines made from that list. Generation happens in that first frame,
 * so a test must change the controller's settings between building the machine and calling Frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "slot/SlotController.h"
#include "slot/reels/RayCaster.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot_ui/lines/LineBehavior.h"
#include "slot_ui/lines/LinesController.h"
#include "support/SymbolTile.h"

namespace {

using Zelto::LinesController;
using Combos = std::vector<std::vector<std::int32_t>>;

// Three rows on five reels give 3^5 = 243 combinations, counted like an odometer with digits 1 to
// 3. The last reel turns fastest, so index 3 is the first at which the fourth reel moves on to 2.
TEST(LineGeneration, CombosOfThreeRowsOnFiveReelsInOrder) {
  const Combos combos = LinesController::CreateRCCombos({3, 3, 3, 3, 3});
  ASSERT_EQ(combos.size(), 243u);
  EXPECT_EQ(combos[0], (std::vector<std::int32_t>{1, 1, 1, 1, 1}));
  EXPECT_EQ(combos[1], (std::vector<std::int32_t>{1, 1, 1, 1, 2}));
  EXPECT_EQ(combos[3], (std::vector<std::int32_t>{1, 1, 1, 2, 1}));
  EXPECT_EQ(combos[242], (std::vector<std::int32_t>{3, 3, 3, 3, 3}));
  // Vectors compare element by element from the front, so a strict rise proves the order and also
  // rules out duplicates.
  for (std::size_t i = 1; i < combos.size(); ++i) ASSERT_LT(combos[i - 1], combos[i]) << "last reel fastest";
}

// A reel without rows keeps its place with a 0 and does not multiply the count by zero: {2, 0, 2}
// gives 2 * 2 = 4 combinations. The mixed case gives 1 * 2 * 3 * 2 * 1 = 12.
TEST(LineGeneration, CombosSkipReelsWithoutRowsAndMixCounts) {
  EXPECT_EQ(LinesController::CreateRCCombos({2, 0, 2}), (Combos{{1, 0, 1}, {1, 0, 2}, {2, 0, 1}, {2, 0, 2}}));
  EXPECT_EQ(LinesController::CreateRCCombos({1, 2, 3, 2, 1}).size(), 12u);
  EXPECT_EQ(LinesController::CreateRCCombos({1, 1}), (Combos{{1, 1}}));
}

// A machine of five reels of three rows with the lines controller below it.
struct Machine {
  static constexpr const char* kTile = "Tests/LinesTile";
  Engine engine;
  Zelto::SlotController* slot = nullptr;
  LinesController* controller = nullptr;

  Machine() {
    RegisterSymbolTile(kTile);
    GameObject& machine = GameObject::Create("SlotMachine");
    slot = &machine.AddComponent<Zelto::SlotController>();
    slot->slotIcons.resize(3);
    slot->tilePrefab = kTile;
    for (int r = 0; r < 5; ++r) {
      GameObject& reelObject = GameObject::Create("Reel" + std::to_string(r + 1));
      reelObject.transform().SetParent(&machine.transform(), false);
      reelObject.transform().SetLocalPosition({static_cast<float>(r) * 4.0f, 0.0f, 0.0f});
      auto& reel = reelObject.AddComponent<Zelto::SlotGroupBehavior>();
      // The numbers are icon indexes, so they must stay below the three icons reserved above.
      reel.symbOrder = {0, 1, 2, 0, 1, 2};
      for (int row = 0; row < 3; ++row) {
        GameObject& rc = GameObject::Create("RayCaster" + std::to_string(row));
        rc.transform().SetParent(&reelObject.transform(), false);
        // Row 0 is the top one: the three ray casters sit at y = 3.2, 0 and -3.2.
        rc.transform().SetLocalPosition({0.0f, 3.2f * static_cast<float>(1 - row), 0.0f});
        reel.rayCasters.emplace_back(&rc.AddComponent<Zelto::RayCaster>());
      }
      slot->slotGroupsBeh.emplace_back(&reel);
    }
    GameObject& lines = GameObject::Create("Lines");
    lines.transform().SetParent(&machine.transform(), false);
    controller = &lines.AddComponent<LinesController>();
    controller->createAllPossibleLines = true;
    controller->dotDistance = 1.0f;
    // An authored line, replaced by the generated ones.
    GameObject& authored = GameObject::Create("Line 1");
    authored.transform().SetParent(&lines.transform(), false);
    authored.AddComponent<Zelto::LineBehavior>().number = 1;
  }
};

TEST(LineGeneration, EveryPossibleLineReplacesTheAuthoredOnes) {
  Machine m;
  m.engine.Frame();
  const auto& lines = m.controller->lines;
  ASSERT_EQ(lines.size(), 243u);
  // Counts the child objects as well as the list; an authored line that was merely dropped from
  // the list would make 244.
  EXPECT_EQ(m.controller->transform().childCount(), 243);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ASSERT_EQ(lines[i]->number, static_cast<int>(i + 1));
    ASSERT_EQ(lines[i]->gameObject().name(), "Line " + std::to_string(i + 1));
  }
  // Line 2: row 2 on the last reel, row 1 elsewhere.
  const auto& line2 = lines[1]->rayCasters;
  ASSERT_EQ(line2.size(), 5u);
  for (int r = 0; r < 4; ++r) EXPECT_EQ(line2[r].get(), m.slot->slotGroupsBeh[r]->rayCasters[0].get());
  // Rows in a combination count from 1 and ray casters from 0, so row 2 is rayCasters[1].
  EXPECT_EQ(line2[4].get(), m.slot->slotGroupsBeh[4]->rayCasters[1].get());

  // All selected, none burning, and a later "select all" is refused.
  EXPECT_EQ(m.controller->SelectedLinesCount(), 243);
  int events = 0;
  for (const auto& line : lines) {
    ASSERT_TRUE(line->IsSelected());
    ASSERT_FALSE(line->dotList.empty());
    for (const auto& dot : line->dotList) ASSERT_FALSE(dot->activeSelf());
    // Subscribed after the starting selection, so the counter sees just the changes that the call
    // below would cause.
    line->ChangeSelectionEvent.Add([&events](bool) { ++events; });
  }
  m.controller->SelectAllLines(true);
  EXPECT_EQ(events, 0);
}

TEST(LineGeneration, GeneratedLinesTakeTheControllersDotSettings) {
  Machine m;
  // Set before the first frame, because the generated lines take their dot settings over when they
  // are made.
  m.controller->dotSortingOrder = 7;
  m.controller->dotSortingLayerID = 2;
  m.controller->dotMaterial = std::make_shared<Material>("LineDot");
  m.engine.Frame();
  // The first line runs through row 1 of all five reels. The reels stand 4 units apart, so its
  // path is level and goes from x = 0 to 16.
  const Zelto::LineBehavior& line = *m.controller->lines.front();
  EXPECT_EQ(line.dotDistance, 1.0f);
  EXPECT_EQ(line.dotSortingOrder, 7);
  ASSERT_FALSE(line.rend.empty());
  EXPECT_EQ(line.rend.front()->sortingOrder, 7);
  EXPECT_EQ(line.rend.front()->sortingLayerID, 2);
  EXPECT_EQ(line.rend.front()->sharedMaterial(), m.controller->dotMaterial);
  // Straight across 16 units at spacing 1: 17 dots.
  EXPECT_EQ(line.dotList.size(), 17u);
}

}  // namespace

/*
 * Checks how a lines controller picks which lines are selected, and how each change reaches the
 * lines' own events and the wallet. Each test builds a fresh rig, adds lines by hand and runs one
 * frame so the controller starts, then drives it by touches, plus and minus or the select calls.
 * The results are read back as a list of selected numbers and as the controller's own count, which
 * have to agree.
 */
#include <gtest/gtest.h>

#include "LinesRig.h"
#include "platform/core/GameObject.h"
#include "slot/wallet/SlotPlayer.h"

namespace {

using Zelto::LineBehavior;

// Twenty authored lines, added out of order so the controller's sorting shows.
struct TwentyLines : LinesRig {
  // Both flags and all lines are in place before Start(), whose single frame starts the controller
  // and makes the first selection. A flag set after construction comes too late for that.
  explicit TwentyLines(bool selectAll = true) {
    controller->selectAllLines = selectAll;
    controller->burnLinesAtStart = false;
    for (int n = 20; n >= 1; --n) AddLine(n);
    Start();
  }
};

TEST(LineSelection, StartSortsByNumberAndSelectsAll) {
  TwentyLines rig;
  // The loop below indexes the first 20 entries, so a wrong size has to end the test here.
  ASSERT_EQ(rig.controller->lines.size(), 20u);
  for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(rig.controller->lines[i]->number, static_cast<int>(i + 1));
  EXPECT_EQ(rig.Selected(), LinesRig::Range(1, 20));
  EXPECT_EQ(rig.controller->SelectedLinesCount(), 20);
}

TEST(LineSelection, StartWithoutSelectAllSelectsTheFirstLine) {
  TwentyLines rig(false);
  EXPECT_EQ(rig.Selected(), std::vector<int>{1});
  EXPECT_EQ(rig.controller->SelectedLinesCount(), 1);
}

// The touch rule on twenty lines, then plus and minus; the selection is always a block from 1.
TEST(LineSelection, TouchRuleKeepsABlockFromLineOne) {
  TwentyLines rig(false);
  for (int i = 0; i < 4; ++i) rig.controller->IncSelectedLines();
  ASSERT_EQ(rig.Selected(), LinesRig::Range(1, 5));

  struct Step {
    const char* action;
    int line;
    std::vector<int> selected;
  };
  const Step steps[] = {
      {"touch", 9, LinesRig::Range(1, 9)},
      {"touch", 3, {1, 2}},
      {"touch", 1, {1}},
      {"plus", 0, {1, 2}},
      {"minus", 0, {1}},
      {"minus", 0, {1}},
      {"touch", 20, LinesRig::Range(1, 20)},
      {"plus", 0, LinesRig::Range(1, 20)},
      {"touch", 20, LinesRig::Range(1, 19)},
  };
  for (const Step& step : steps) {
    const std::string what = std::string(step.action) + " " + std::to_string(step.line);
    if (std::string(step.action) == "touch") {
      rig.controller->LineButton_Click(rig.Line(step.line));
    } else if (std::string(step.action) == "plus") {
      rig.controller->IncSelectedLines();
    } else {
      rig.controller->DecSelectedLines();
    }
    EXPECT_EQ(rig.Selected(), step.selected) << what;
    EXPECT_EQ(rig.controller->SelectedLinesCount(), static_cast<int>(step.selected.size())) << what;
  }
}

TEST(LineSelection, SelectFirstAndAllLines) {
  TwentyLines rig;
  rig.controller->SelectFirstLine(false);
  EXPECT_EQ(rig.Selected(), std::vector<int>{1});
  EXPECT_EQ(rig.controller->SelectedLinesCount(), 1);
  rig.controller->SelectAllLines(false);
  EXPECT_EQ(rig.Selected(), LinesRig::Range(1, 20));
  EXPECT_EQ(rig.controller->SelectedLinesCount(), 20);
}

TEST(LineSelection, EveryChangeRaisesTheLinesSelectionEvent) {
  TwentyLines rig(false);
  std::vector<std::string> events;
  for (int n : {1, 2, 3}) {
    rig.Line(n).ChangeSelectionEvent.Add(
        [&events, n](bool selected) { events.push_back(std::to_string(n) + (selected ? "+" : "-")); });
  }
  rig.controller->LineButton_Click(rig.Line(3));
  rig.controller->LineButton_Click(rig.Line(2));
  EXPECT_EQ(events, (std::vector<std::string>{"3+", "2+", "2-", "3-"}));
}

TEST(LineSelection, ControllerWithoutLinesChangesNothing) {
  LinesRig rig;
  rig.Start();
  rig.controller->SelectAllLines(true);
  rig.controller->SelectFirstLine(true);
  rig.controller->IncSelectedLines();
  rig.controller->DecSelectedLines();
  EXPECT_EQ(rig.controller->SelectedLinesCount(), 0);
}

TEST(LineSelection, TheCountReachesTheWallet) {
  LinesRig rig;
  auto& wallet = GameObject::Create("SlotPlayer").AddComponent<Zelto::SlotPlayer>();
  std::vector<int> forwarded;
  // Subscribed before Start(), so the count of the first selection is recorded too.
  wallet.ChangeSelectedLinesEvent.Add([&forwarded](int count) { forwarded.push_back(count); });
  rig.controller->burnLinesAtStart = false;
  for (int n = 1; n <= 5; ++n) rig.AddLine(n);
  rig.Start();
  rig.controller->DecSelectedLines();
  rig.controller->LineButton_Click(rig.Line(2));
  rig.controller->DecSelectedLines();  // one line left: does nothing, forwards nothing
  EXPECT_EQ(forwarded, (std::vector<int>{5, 4, 1}));
  EXPECT_EQ(wallet.SelectedLinesCount(), 1);
}

}  // namespace

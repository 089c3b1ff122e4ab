#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PresentationRig.h"
#include "slot/presentation/WinPresentationService.h"

namespace Zelto {
namespace {

// The Sequenced jump show of two winning lines and three paying scatters: each line is lit only
// while its own copies jump (1.21 s), then the scatters jump together, then the show completes.
TEST(WinJumpShow, SequencedLinesThenScattersThenCompletion) {
  PresentationRig rig;
  rig.Evaluate();
  std::vector<std::string> reports;
  rig.presentation->WinEffectsShow(false, true);
  rig.MarkShowStart();
  rig.presentation->WinSymbolShow(
      WinShowType::JumpSymbols, true, [&](const WinData& win) { reports.push_back("line " + std::to_string(win.pay)); },
      [&] { reports.push_back("scatters"); }, [&] { reports.push_back("jackpot"); },
      [&] { reports.push_back("complete"); });

  rig.RunTo(0.6);
  EXPECT_TRUE(rig.display->Lit(rig.Line(0)));
  EXPECT_FALSE(rig.display->Of(rig.Line(1)).visible);
  EXPECT_FALSE(rig.display->Of(rig.Line(0)).winTweenComplete);
  EXPECT_EQ(rig.ObjectsNamed("(jump)").size(), 5u);
  rig.RunTo(1.15);
  EXPECT_TRUE(reports.empty());

  rig.RunTo(1.8);
  EXPECT_EQ(reports, std::vector<std::string>{"line 10"});
  EXPECT_FALSE(rig.display->Of(rig.Line(0)).visible);
  EXPECT_TRUE(rig.display->Of(rig.Line(0)).winTweenComplete);
  EXPECT_TRUE(rig.display->Lit(rig.Line(1)));

  rig.RunTo(3.0);
  EXPECT_EQ(reports, (std::vector<std::string>{"line 10", "line 20"}));
  EXPECT_FALSE(rig.display->Of(rig.Line(1)).visible);
  EXPECT_EQ(rig.ObjectsNamed("(jump)").size(), 3u);  // the scatters, together

  rig.RunTo(3.57);
  EXPECT_EQ(reports.size(), 2u);
  rig.RunTo(3.75);
  EXPECT_EQ(reports, (std::vector<std::string>{"line 10", "line 20", "scatters", "complete"}));
  EXPECT_TRUE(rig.ObjectsNamed("(jump)").empty());
  EXPECT_FALSE(rig.display->Of(rig.Line(2)).visible);  // the losing line is never shown
}

// Copy k of a line draws k above its symbol, on the configured layer, and grows to twice the
// symbol's size; the symbol itself stays where it is.
TEST(WinJumpShow, CopiesStackAboveTheirSymbols) {
  PresentationRig rig;
  rig.Evaluate();
  rig.presentation->jumpCloneSortingLayerID = 2;
  const Vector3 before = rig.window.Tile(0, 0)->transform().position();
  rig.MarkShowStart();
  rig.presentation->WinSymbolShow(WinShowType::JumpSymbols, true, {}, {}, {}, {});
  rig.RunTo(0.21);
  std::set<int> orders;
  for (GameObject* copy : rig.ObjectsNamed("(jump)")) {
    const SpriteRenderer* renderer = copy->GetComponent<SpriteRenderer>();
    EXPECT_TRUE(renderer->enabled());
    EXPECT_EQ(renderer->sortingLayerID, 2);
    EXPECT_FLOAT_EQ(copy->transform().localScale().x, 2.0f);
    orders.insert(renderer->sortingOrder - kTileOrder);
  }
  EXPECT_EQ(orders, (std::set<int>{1, 2, 3, 4, 5}));
  rig.RunTo(0.7);
  for (GameObject* copy : rig.ObjectsNamed("(jump)")) {
    EXPECT_NEAR(glm::length(copy->transform().position() - rig.top->transform().position()), 0.0f, 1e-3f);
  }
  EXPECT_EQ(rig.window.Tile(0, 0)->transform().position(), before);
}

// A scene can keep the copies small and in their own columns: copy k stays over its symbol's
// column at the top target's height, grown only as far as asked, so no two copies meet.
TEST(WinJumpShow, CopiesInColumnsStandSideBySide) {
  PresentationRig rig;
  rig.Evaluate();
  rig.presentation->jumpGrowth = 1.1f;
  rig.presentation->jumpInColumns = true;
  rig.MarkShowStart();
  rig.presentation->WinSymbolShow(WinShowType::JumpSymbols, true, {}, {}, {}, {});
  rig.RunTo(0.21);
  for (GameObject* copy : rig.ObjectsNamed("(jump)")) EXPECT_FLOAT_EQ(copy->transform().localScale().x, 1.1f);
  rig.RunTo(0.7);
  std::set<float> columns;
  for (GameObject* copy : rig.ObjectsNamed("(jump)")) {
    const Vector3 at = copy->transform().position();
    EXPECT_NEAR(at.y, rig.top->transform().position().y, 1e-3f);
    columns.insert(at.x);
  }
  std::set<float> tiles;
  for (std::size_t reel = 0; reel < 5; ++reel) tiles.insert(rig.window.Tile(reel, 0)->transform().position().x);
  EXPECT_EQ(columns, tiles) << "one copy over each reel of line 1";
}

// Which lines show while the show runs and after it, per line mode: All lights every winning
// line from the win until the next spin; Sequenced only the line being shown; None never. A
// line's pay read-out shows only during its own step (never two at once), except in None.
struct LineModeCase {
  const char* name;
  bool flashingLines;  // what the spin cycle hands WinEffectsShow
  bool flashLine;      // and WinSymbolShow
  bool line1DuringItsStep, line1DuringLine2Step, line1AfterShow, line2AfterShow;
  bool readouts;
};

class LineModes : public testing::TestWithParam<LineModeCase> {};

TEST_P(LineModes, LightTheLinesOfTheMode) {
  const LineModeCase& c = GetParam();
  PresentationRig rig;
  rig.Evaluate();
  rig.presentation->WinEffectsShow(c.flashingLines, true);
  bool complete = false;
  rig.MarkShowStart();
  rig.presentation->WinSymbolShow(WinShowType::JumpSymbols, c.flashLine, {}, {}, {}, [&] { complete = true; });
  const auto readouts = [&rig] {
    return std::vector<bool>{rig.display->Of(rig.Line(0)).readout, rig.display->Of(rig.Line(1)).readout};
  };
  rig.RunTo(0.6);
  EXPECT_EQ(rig.display->Lit(rig.Line(0)), c.line1DuringItsStep);
  EXPECT_EQ(readouts(), (std::vector<bool>{c.readouts, false}));
  rig.RunTo(1.8);
  EXPECT_EQ(rig.display->Lit(rig.Line(0)), c.line1DuringLine2Step);
  EXPECT_EQ(readouts(), (std::vector<bool>{false, c.readouts}));
  rig.RunTo(6.0);
  ASSERT_TRUE(complete);
  EXPECT_EQ(rig.display->Lit(rig.Line(0)), c.line1AfterShow);
  EXPECT_EQ(rig.display->Lit(rig.Line(1)), c.line2AfterShow);
  EXPECT_EQ(readouts(), (std::vector<bool>{false, false}));
  EXPECT_FALSE(rig.display->Of(rig.Line(2)).visible);

  rig.NextSpinStarts();
  EXPECT_FALSE(rig.display->Of(rig.Line(0)).visible);
  EXPECT_FALSE(rig.display->Of(rig.Line(1)).visible);
}

INSTANTIATE_TEST_SUITE_P(WinLineFlashing, LineModes,
                         testing::Values(LineModeCase{"All", true, false, true, true, true, true, true},
                                         LineModeCase{"Sequenced", false, true, true, false, false, false, true},
                                         LineModeCase{"None", false, false, false, false, false, false, false}),
                         [](const testing::TestParamInfo<LineModeCase>& param) {
                           return std::string(param.param.name);
                         });

// Lines first in their order, then the jackpot tiles, then the scatters, then the completion.
TEST(WinShowOrder, JackpotBetweenLinesAndScatters) {
  PresentationRig rig;
  rig.Evaluate();
  rig.Wins().jackPotWinSymbols = std::vector<Ref<SlotSymbol>>{rig.window.Tile(1, 2), rig.window.Tile(3, 2)};
  std::vector<std::string> reports;
  rig.MarkShowStart();
  rig.presentation->WinSymbolShow(
      WinShowType::Zoom, true, [&](const WinData& win) { reports.push_back(std::to_string(win.pay)); },
      [&] { reports.push_back("scatters"); }, [&] { reports.push_back("jackpot"); },
      [&] { reports.push_back("complete"); });
  rig.RunTo(6.2);
  EXPECT_EQ(reports, (std::vector<std::string>{"10", "20", "jackpot", "scatters", "complete"}));
  rig.NextSpinStarts();
}

TEST(WinShowOrder, NothingWonCompletesAtOnce) {
  PresentationRig rig;  // not evaluated: no line, scatter or jackpot win
  int completions = 0;
  for (WinShowType style : {WinShowType::JumpSymbols, WinShowType::Zoom, WinShowType::LightFlashing}) {
    rig.presentation->WinSymbolShow(style, true, {}, {}, {}, [&] { ++completions; });
  }
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(rig.display->calls, 0);
}

// The spin cycle's view: it drives the scene's presentation, and once that is gone a show it
// waits for is over at once instead of holding the spin forever.
TEST(WinPresentationServiceTest, ForwardsWhileThePresentationLives) {
  PresentationRig rig;
  rig.Evaluate();
  WinPresentationService service(*rig.presentation);
  service.WinEffectsShow(true, false);
  EXPECT_TRUE(rig.display->Lit(rig.Line(0)));
  bool complete = false;
  service.WinSymbolShow(WinShowType::JumpSymbols, false, {}, {}, {}, [&] { complete = true; });
  EXPECT_FALSE(complete);

  DestroyImmediate(*rig.presentation);
  service.WinSymbolShow(WinShowType::Zoom, true, {}, {}, {}, [&] { complete = true; });
  EXPECT_TRUE(complete);
  service.WinZoomCancel();
  service.HideAllLines();
  EXPECT_TRUE(rig.display->Lit(rig.Line(0)));
}

}  // namespace
}  // namespace Zelto

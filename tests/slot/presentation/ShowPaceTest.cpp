// The player's hurries on a show: at a share of its length every step of a pass keeps its order
// and the pass completes in about that share of its time; finishing a show ends it at once with
// nothing left animated, no callback run and nothing repeating.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PresentationRig.h"

namespace Zelto {
namespace {

struct PaceCase {
  WinShowType style;
  double fullPass;      // seconds of the rig's first pass: two lines, then the scatters
  const char* overlay;  // the name ending of the objects the style adds over its tiles; none for zoom
};

// Whether the style has something on screen: its copies or overlays, or a tile off its size.
bool Animating(PresentationRig& rig, const PaceCase& c) {
  if (c.overlay != nullptr) return !rig.ObjectsNamed(c.overlay).empty();
  for (const auto& reel : rig.window.tiles) {
    for (const SlotSymbol* tile : reel) {
      if (tile->transform().localScale().x != 1.0f) return true;
    }
  }
  return false;
}

void PrintTo(const PaceCase& c, std::ostream* out) { *out << EnumName(c.style); }

class ShowPace : public ::testing::TestWithParam<PaceCase> {};

TEST_P(ShowPace, AQuarterShareCompletesThePassInAQuarterOfItsTime) {
  const PaceCase& c = GetParam();
  PresentationRig rig;
  rig.Evaluate();
  rig.presentation->timeShare = 0.25f;
  std::vector<std::string> reports;
  double completedAt = -1.0;
  rig.MarkShowStart();
  rig.presentation->WinSymbolShow(
      c.style, true, [&](const WinData& win) { reports.push_back("line " + std::to_string(win.pay)); },
      [&] { reports.push_back("scatters"); }, {}, [&] { completedAt = Time::timeAsDouble() - rig.showStart; });
  // Each of the pass's tweens ends on a whole frame: the short ones of a zoom pulse (2.25 frames)
  // take three, so a pass takes from a quarter up to a third of its time.
  rig.RunTo(c.fullPass / 4.0 - 0.05);
  EXPECT_LT(completedAt, 0.0);
  rig.RunTo(c.fullPass / 3.0 + 0.05);
  EXPECT_GT(completedAt, 0.0);
  EXPECT_EQ(reports, (std::vector<std::string>{"line 10", "line 20", "scatters"}));
  EXPECT_FALSE(Animating(rig, c));
  for (const auto& reel : rig.window.tiles) {
    for (const SlotSymbol* tile : reel) EXPECT_FLOAT_EQ(tile->transform().localScale().x, 1.0f);
  }
}

TEST_P(ShowPace, FinishingAShowEndsItAtOnceWithNothingLeftRunning) {
  const PaceCase& c = GetParam();
  for (const WinLineFlashing mode : {WinLineFlashing::Sequenced, WinLineFlashing::All}) {
    SCOPED_TRACE(EnumName(mode));
    PresentationRig rig;
    rig.Evaluate();
    const bool sequenced = mode == WinLineFlashing::Sequenced;
    rig.presentation->WinEffectsShow(!sequenced, true);
    bool completed = false;
    int lineReports = 0;
    rig.MarkShowStart();
    rig.presentation->WinSymbolShow(
        c.style, sequenced, [&](const WinData&) { ++lineReports; }, {}, {}, [&] { completed = true; });
    rig.RunTo(0.4);  // within the first line's step
    EXPECT_TRUE(rig.display->Of(rig.Line(0)).readout);
    EXPECT_TRUE(Animating(rig, c));

    rig.presentation->FinishShow();
    rig.window.engine.Frame();  // the copies and overlays go at the end of the frame
    EXPECT_FALSE(Animating(rig, c));
    rig.RunTo(30.0);  // past the end of the pass and two repeat periods
    EXPECT_FALSE(completed);
    EXPECT_EQ(lineReports, 0);
    EXPECT_FALSE(Animating(rig, c)) << "no pass started again";
    for (const auto& reel : rig.window.tiles) {
      for (const SlotSymbol* tile : reel) EXPECT_FLOAT_EQ(tile->transform().localScale().x, 1.0f);
    }
    for (std::size_t line = 0; line < 2; ++line) {
      EXPECT_FALSE(rig.display->Of(rig.Line(line)).readout);
      EXPECT_TRUE(rig.display->Of(rig.Line(line)).winTweenComplete);
      EXPECT_EQ(rig.display->Lit(rig.Line(line)), !sequenced) << "line " << line;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Styles, ShowPace,
                         ::testing::Values(PaceCase{WinShowType::JumpSymbols, 3 * 1.21, "(jump)"},
                                           PaceCase{WinShowType::Zoom, 3 * 1.5, nullptr},
                                           PaceCase{WinShowType::LightFlashing, 3 * 2.5, "(light)"}),
                         [](const ::testing::TestParamInfo<PaceCase>& param) {
                           return std::string(EnumName(param.param.style));
                         });

}  // namespace
}  // namespace Zelto

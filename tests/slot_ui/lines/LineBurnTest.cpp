#include <gtest/gtest.h>

#include <vector>

#include "LinesRig.h"
#include "platform/time/Time.h"

namespace {

using Zelto::LineBehavior;

// One line of exactly 10 dots (0 to 9 on x, one unit apart), prepared and not selected.
struct TenDots : LinesRig {
  LineBehavior* line = nullptr;
  TenDots() {
    controller->selectAllLines = false;
    controller->burnLinesAtStart = false;
    line = &AddLine(1, {0.0f, 9.0f}, 1.0f);
    Start();
    line->DeSelect();  // the start selected it without a burn
  }

  // What each of `frames` frames draws: the visible dot count at its render, with its game time.
  struct Trace {
    std::vector<int> visible;
    std::vector<double> time;
  };
  Trace Run(int frames) {
    struct Recorder : FramePresenter {
      const LineBehavior* line;
      Trace trace;
      void Render() override {
        trace.visible.push_back(static_cast<int>(VisibleDots(*line).size()));
        trace.time.push_back(Time::timeAsDouble());
      }
    } recorder;
    recorder.line = line;
    engine.SetPresenter(&recorder);
    engine.RunFrames(frames);
    engine.SetPresenter(nullptr);
    return recorder.trace;
  }
};

TEST(LineBurn, PreparedLineIsHidden) {
  TenDots rig;
  ASSERT_EQ(rig.line->dotList.size(), 10u);
  EXPECT_TRUE(LinesRig::VisibleDots(*rig.line).empty());
}

// Three dots per frame from the first to the last, 1.5 s drawn, the same groups erased, and
// 1.5 s later the end. The first group is switched when the burn starts, each next one at the
// end of a frame, after it was drawn: the frames draw 0-2, 0-5, 0-8, then all 10.
TEST(LineBurn, TenDotsFrameByFrame) {
  TenDots rig;
  bool ended = false;
  rig.line->Select(false, false, 0.0f);
  rig.line->LineBurn(true, 0.0f, [&ended] { ended = true; });
  EXPECT_EQ(LinesRig::VisibleDots(*rig.line), (std::vector<int>{0, 1, 2}));

  const auto trace = rig.Run(150);  // 2.5 s: past the erasing, before the end
  EXPECT_EQ(std::vector<int>(trace.visible.begin(), trace.visible.begin() + 5), (std::vector<int>{3, 6, 9, 10, 10}));
  // The erasing pass: which frames changed and to what.
  std::vector<std::size_t> changes;
  for (std::size_t i = 4; i < trace.visible.size(); ++i) {
    if (trace.visible[i] != trace.visible[i - 1]) changes.push_back(i);
  }
  ASSERT_EQ(changes.size(), 4u);
  EXPECT_EQ(trace.visible[changes[0]], 7);
  for (std::size_t k = 1; k < 4; ++k) EXPECT_EQ(changes[k], changes[0] + k) << "one group per frame";
  EXPECT_EQ(trace.visible[changes[3]], 0);
  const double frame = trace.time[1] - trace.time[0];
  EXPECT_NEAR(trace.time[changes[0]] - trace.time[3], 1.5, frame + 1e-6) << "drawn for 1.5 s";
  EXPECT_FALSE(ended) << "the routine waits 1.5 s after erasing";

  // The end comes 1.5 s after the last group was erased.
  double endTime = 0;
  for (int i = 0; i < 200 && !ended; ++i) {
    rig.engine.Frame();
    endTime = Time::timeAsDouble();
  }
  EXPECT_TRUE(ended);
  EXPECT_NEAR(endTime - trace.time[changes[3]], 1.5, frame + 1e-6);
  EXPECT_TRUE(LinesRig::VisibleDots(*rig.line).empty()) << "a burnt line is hidden again";
}

TEST(LineBurn, DeselectingMidBurnHidesAtOnceAndStopsIt) {
  TenDots rig;
  rig.line->Select(false, 0.0f);
  rig.engine.Frame();
  ASSERT_EQ(LinesRig::VisibleDots(*rig.line).size(), 6u) << "drawn 0-2, then 3-5 switched at the frame's end";
  rig.line->DeSelect();
  EXPECT_TRUE(LinesRig::VisibleDots(*rig.line).empty());
  const auto trace = rig.Run(300);
  for (int visible : trace.visible) ASSERT_EQ(visible, 0) << "the burn toggled a dot after deselection";
}

TEST(LineBurn, CancelAndReplaceStopTheRunningBurn) {
  TenDots rig;
  rig.line->Select(false, 0.0f);
  rig.engine.Frame();
  // The win presentation's cancel at a spin start: hidden, stays hidden, the line stays selected.
  rig.line->LineBurn(false, 0.0f);
  EXPECT_TRUE(rig.line->burnCancel);
  EXPECT_TRUE(rig.line->IsSelected());
  for (int visible : rig.Run(200).visible) ASSERT_EQ(visible, 0);

  // A new burn starts over from the first dot, alone.
  int ends = 0;
  rig.line->LineBurn(true, 0.0f, [&ends] { ++ends; });
  rig.engine.Frame();
  rig.line->LineBurn(true, 0.0f, [&ends] { ++ends; });
  EXPECT_EQ(LinesRig::VisibleDots(*rig.line), (std::vector<int>{0, 1, 2}));
  rig.Run(400);
  EXPECT_EQ(ends, 1) << "the replaced burn never completes";
}

// The win show lights or hides a line's dots on its own; when it does so while a burn draws or
// holds the line, the burn still ends with every dot hidden (a flip of each dot would leave the
// ones the show switched lit).
TEST(LineBurn, ABurnEndsHiddenWhateverTheWinShowDidMeanwhile) {
  struct Case {
    int framesIntoBurn;  // when the show switches the dots: while drawing (1, 2) or drawn (30)
    bool lit;
  };
  for (const Case& c : std::vector<Case>{{1, true}, {2, true}, {30, true}, {1, false}, {30, false}}) {
    TenDots rig;
    rig.line->Select(false, 0.0f);
    rig.engine.RunFrames(c.framesIntoBurn);
    rig.line->SetLineVisible(c.lit);
    rig.Run(400);
    EXPECT_TRUE(LinesRig::VisibleDots(*rig.line).empty())
        << (c.lit ? "lit" : "hidden") << " " << c.framesIntoBurn << " frames into the burn";
  }
}

TEST(LineBurn, UnselectedOrDotlessLineEndsAtOnce) {
  TenDots rig;
  bool ended = false;
  rig.line->LineBurn(true, 0.0f, [&ended] { ended = true; });
  EXPECT_TRUE(ended);
  EXPECT_TRUE(LinesRig::VisibleDots(*rig.line).empty());
}

TEST(LineBurn, SelectionOperationsBurnNewlySelectedLines) {
  LinesRig rig;
  rig.controller->selectAllLines = false;
  for (int n = 1; n <= 3; ++n) rig.AddLine(n, {0.0f, 9.0f}, 1.0f);
  rig.Start();
  EXPECT_FALSE(LinesRig::VisibleDots(rig.Line(1)).empty()) << "burnLinesAtStart";
  rig.controller->LineButton_Click(rig.Line(3));
  EXPECT_EQ(LinesRig::VisibleDots(rig.Line(2)), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(LinesRig::VisibleDots(rig.Line(3)), (std::vector<int>{0, 1, 2}));
}

}  // namespace

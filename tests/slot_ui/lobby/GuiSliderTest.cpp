/*
 * Checks a banner carousel: where its panels are placed, when they move, how they wrap round, and
 * which navigation dot is lit. The rig builds canvas, slider, panels and dots, and runs one frame
 * so the slider starts. The tests then step the manual clock or call MoveLeft directly, and
 * compare the x of the panels, the lit dot and the slider's state. Panels and dots are kept in
 * creation order, so index i in a result is the same panel throughout, wherever it has travelled.
 */
#include "slot_ui/lobby/GuiSlider.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../popups/PopupRig.h"
#include "platform/ui/Image.h"

namespace {

using Zelto::GuiSlider;

constexpr float kWidth = 600.0f;
constexpr float kRowY = 40.0f;

// A carousel 600 wide on a canvas with `panels` banners all placed where the first belongs and
// `dots` navigation dots, headless at 60 frames a second.
struct CarouselRig {
  Engine engine;
  GuiSlider* slider = nullptr;
  std::vector<RectTransform*> panels;
  std::vector<Image*> dots;

  CarouselRig(int panelCount, int dotCount) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& root = PopupRig::Child(canvas, "Slider");
    root.AddComponent<RectTransform>().SetAnchoredRect({0.5f, 0.5f}, {0.0f, 0.0f}, {kWidth, 300.0f});
    slider = &root.AddComponent<GuiSlider>();
    // Two different texture numbers are enough to tell a lit dot from an unlit one without loading
    // images.
    slider->emptyNav.texture = 1;
    slider->fullNav.texture = 2;
    for (int i = 0; i < panelCount; ++i) {
      auto& panel = PopupRig::Child(root, "Banner" + std::to_string(i)).AddComponent<RectTransform>();
      panel.SetAnchoredRect({0.5f, 0.5f}, {0.0f, kRowY}, {kWidth, 300.0f});
      panels.push_back(&panel);
      slider->sliderTransforms.emplace_back(&panel);
    }
    for (int i = 0; i < dotCount; ++i) {
      dots.push_back(&PopupRig::Child(root, "Dot" + std::to_string(i)).AddComponent<Image>());
      slider->navs.emplace_back(dots.back());
    }
    // The slider starts in this frame, so panels and dots must be attached before it.
    engine.Frame();
  }

  std::vector<float> Xs() const {
    std::vector<float> xs;
    for (const RectTransform* panel : panels) xs.push_back(panel->anchoredPosition.x);
    return xs;
  }
  // Returns the index of the one lit dot, -1 when none is lit and -2 when several are, so both
  // wrong states fail a comparison with an expected index.
  int FullDot() const {
    int full = -1;
    for (size_t i = 0; i < dots.size(); ++i) {
      if (dots[i]->sprite.texture == 2) full = full < 0 ? static_cast<int>(i) : -2;  // -2: more than one
    }
    return full;
  }
};

TEST(GuiSlider, LaysThePlacesOutOneWidthApartWithAParkingPlaceOnTheLeft) {
  CarouselRig rig(3, 3);
  ASSERT_EQ(rig.slider->sliderPositions->size(), 4u);
  // Three panels get four places: the parking place at -600, then 0, 600 and 1200. Each keeps the
  // row's y of 40, so the layout changes x only.
  const std::vector<Vector2> expected{{-kWidth, kRowY}, {0.0f, kRowY}, {kWidth, kRowY}, {2 * kWidth, kRowY}};
  EXPECT_EQ(*rig.slider->sliderPositions, expected);
  EXPECT_EQ(rig.Xs(), (std::vector<float>{0.0f, kWidth, 2 * kWidth}));
  EXPECT_EQ(rig.FullDot(), 0);
  EXPECT_TRUE(rig.slider->sliderOn);
}

// Three panels, three dots, a move every 3 s taking 0.2 s: the panel at place 1 leaves to the
// left, the one parked there comes round from the far right.
TEST(GuiSlider, ThreePanelsRotateEveryThreeSeconds) {
  CarouselRig rig(3, 3);
  struct Moment {
    double at;              // seconds since the carousel started
    std::vector<float> xs;  // of the panels; empty: between places
    int fullDot;
  };
  // Moves begin at 3, 6, 9 and 12 s, so the samples at .3 fall 0.1 s after a move has ended, while
  // 3.1 falls halfway through one. There the dot already shows the new panel, as it changes when
  // the move begins. At 6.3 the first panel has gone from -600 to 600, and by 9.3 all dots have
  // been lit once.
  const std::vector<Moment> timeline{
      {2.9, {0.0f, kWidth, 2 * kWidth}, 0}, {3.1, {}, 1},
      {3.3, {-kWidth, 0.0f, kWidth}, 1},    {6.3, {kWidth, -kWidth, 0.0f}, 2},
      {9.3, {0.0f, kWidth, -kWidth}, 0},    {12.3, {-kWidth, 0.0f, kWidth}, 1},
  };
  double now = 0.0;
  for (const Moment& m : timeline) {
    // The moments count from the start, while Step takes a duration, hence the difference.
    rig.engine.Step(m.at - now);
    now = m.at;
    EXPECT_EQ(rig.FullDot(), m.fullDot) << "at " << m.at;
    if (!m.xs.empty()) {
      EXPECT_EQ(rig.Xs(), m.xs) << "at " << m.at;
      EXPECT_FALSE(rig.slider->moving) << "at " << m.at;
    } else {
      EXPECT_TRUE(rig.slider->moving) << "at " << m.at;
      const std::vector<float> xs = rig.Xs();
      EXPECT_GT(xs[0], -kWidth);
      EXPECT_LT(xs[0], 0.0f) << "the first panel is on its way out to the left";
      EXPECT_GT(xs[1], 0.0f);
      EXPECT_LT(xs[1], kWidth);
      EXPECT_EQ(xs[1] - xs[0], kWidth) << "neighbours move together";
    }
  }
}

// With a single panel the slider turns itself off, and 10 s covers three of the usual intervals.
TEST(GuiSlider, OnePanelNeverMoves) {
  CarouselRig rig(1, 1);
  EXPECT_FALSE(rig.slider->sliderOn);
  rig.engine.Step(10.0);
  EXPECT_EQ(rig.Xs(), std::vector<float>{0.0f});
  EXPECT_EQ(rig.slider->current, 0);
  EXPECT_EQ(rig.FullDot(), 0);
}

TEST(GuiSlider, AMoveWhileOneRunsIsIgnoredAndAJumpCutsItShort) {
  CarouselRig rig(3, 2);
  int done = 0;
  rig.slider->MoveLeft(1.0f, [&done] { ++done; });
  // Adds 10 rather than 1, so the count of 1 checked below also proves that the ignored call's
  // callback never ran.
  rig.slider->MoveLeft(1.0f, [&done] { done += 10; });
  EXPECT_EQ(rig.slider->current, 1);
  rig.engine.Step(0.5);
  rig.slider->MoveLeft();  // from mid-move: every panel jumps on from the place it was heading for
  EXPECT_EQ(done, 1) << "the cut move reports its end";
  EXPECT_FALSE(rig.slider->moving);
  // The panels were heading for -600, 0 and 600. One place further left gives -600 for the second
  // and 0 for the third, while the first comes round to 600.
  EXPECT_EQ(rig.Xs(), (std::vector<float>{kWidth, -kWidth, 0.0f}));
  // Runs past the moment the cut move would have ended, yet stays at 1.5 s in all, before the
  // first automatic move at 3 s.
  rig.engine.Step(1.0);
  EXPECT_EQ(rig.Xs(), (std::vector<float>{kWidth, -kWidth, 0.0f})) << "nothing pulls a panel back";
  EXPECT_EQ(rig.slider->current, 2);
  EXPECT_EQ(rig.FullDot(), 0) << "2 moves over 2 dots";
}

}  // namespace

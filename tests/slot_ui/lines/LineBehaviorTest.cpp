/*
 * Exercises single lines and their badges: building the dots, editing the curve, selecting by
 * touch, flashing, showing a pay and taking part in the win evaluation. Tests configure the rig's
 * controller and lines first and then call Start, which prepares the dots and makes the starting
 * selection, so settings that shape either must come before it. Where a test adds several lines,
 * they share the controller, and a touch on one badge can change the others' selection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "LinesRig.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/TextMesh.h"
#include "slot/config/MachineConfig.h"
#include "slot/reels/SlotSymbol.h"
#include "slot/win/WinController.h"
#include "slot_ui/lines/LineCreator.h"

namespace {

using Zelto::LineBehavior;
using Zelto::LineButtonBehavior;

TEST(LinePreparation, AuthoredLinesKeepTheirOwnDotSettings) {
  LinesRig rig;
  rig.controller->dotDistance = 0.1f;
  rig.controller->dotSortingOrder = 9;
  // The path is 6 units long: the line's own spacing of 2 gives 4 dots, whereas the controller's
  // 0.1 would give 61.
  LineBehavior& line = rig.AddLine(1, {0.0f, 2.0f, 6.0f}, 2.0f);
  line.dotSortingOrder = 3;
  rig.Start();
  EXPECT_EQ(line.dotList.size(), 4u) << "0, 2, 4, 6";
  // The dots, their renderers and their property blocks are parallel lists, used with the same
  // index, so their sizes must agree.
  EXPECT_EQ(line.mpB.size(), line.dotList.size());
  EXPECT_EQ(line.rend.size(), line.dotList.size());
  EXPECT_EQ(line.rend.front()->sortingOrder, 3);
  EXPECT_EQ(line.dotList[2]->transform().position().x, 4.0f);
  EXPECT_TRUE(line.dotList[2]->transform().IsChildOf(line.transform()));
  line.SetLineRenderOrder(12);
  for (const auto& r : line.rend) EXPECT_EQ(r->sortingOrder, 12);
  line.SetLineVisible(true);
  EXPECT_EQ(LinesRig::VisibleDots(line).size(), 4u);
}

TEST(LinePreparation, CurvePointsDefineThePathWhileTheCreatorIsEnabled) {
  for (bool enabled : {true, false}) {
    LinesRig rig;
    LineBehavior& line = rig.AddLine(1, {0.0f, 4.0f}, 2.0f);
    // Curve points are local to the line while ray casters count by their world position. Raised
    // by 10, the line puts the curve's end at y = 11, but the ray caster path still ends at (4, 0,
    // 0). The curve is shorter than the spacing and keeps its two ends; the other path has 4 / 2 +
    // 1 = 3 dots.
    line.transform().SetPosition({0.0f, 10.0f, 0.0f});
    auto& creator = line.gameObject().AddComponent<Zelto::LineCreator>();
    creator.handlesPositions = {{0, 0, 0}, {0, 1, 0}};
    creator.SetEnabled(enabled);
    rig.Start();
    ASSERT_EQ(line.dotList.size(), enabled ? 2u : 3u);
    EXPECT_EQ(line.dotList.back()->transform().position(), enabled ? Vector3(0, 11, 0) : Vector3(4, 0, 0));
  }
}

TEST(LineCreator, InitialHandlesReachOutwardAndEditsLog) {
  LinesRig rig;
  LineBehavior& line = rig.AddLine(1, {0.0f, 4.0f, 8.0f});
  line.transform().SetPosition({1.0f, 0.0f, 0.0f});
  auto& creator = line.gameObject().AddComponent<Zelto::LineCreator>();
  EXPECT_EQ(creator.HandlesCount(), 0);
  creator.CreateInitialHandles();
  ASSERT_EQ(creator.HandlesCount(), 5);
  // Three ray casters get one handle more at either end. Handles are local to the line at x = 1,
  // so -3 is world -2 and 9 is world 10, each 2 units outside the ray casters at 0 and 8.
  EXPECT_EQ(creator.handlesPositions.front(), Vector3(-3, 0, 0));
  EXPECT_EQ(creator.handlesPositions.back(), Vector3(9, 0, 0));
  creator.handlesPositions.clear();
  creator.CreateInitialHandles();
  EXPECT_EQ(creator.HandlesCount(), 0) << "made once until SetInitial";
  creator.SetInitial();
  EXPECT_EQ(creator.HandlesCount(), 5);
  creator.AddPoint(0);
  // The new point goes in after the given index, halfway between its neighbours: -2 lies between
  // -3 and -1, the local place of the first ray caster.
  EXPECT_EQ(creator.handlesPositions[1], Vector3(-2, 0, 0));
  creator.RemovePoint(1);
  creator.AddPoint(5);  // no point after the last: unchanged
  // Indexes outside the list are ignored. The count of 5 comes from adding one point and removing
  // it again.
  creator.RemovePoint(-1);
  EXPECT_EQ(creator.HandlesCount(), 5);
  line.lineInfoColor = {1, 0, 0, 1};
  EXPECT_EQ(creator.GetLineColor(), (Color{1, 0, 0, 1}));
  creator.useLineInfoColor = false;
  EXPECT_EQ(creator.GetLineColor(), Color{});
}

TEST(LineBadge, TouchFollowsTheRuleAndTheBadgeShowsTheSelection) {
  LinesRig rig;
  rig.controller->selectAllLines = false;
  std::vector<LineButtonBehavior*> badges;
  for (int n = 1; n <= 4; ++n) {
    LineButtonBehavior& badge = rig.AddBadge(rig.AddLine(n));
    // The two sprites differ only in pixelsPerUnit, which serves as a mark: 1 means the normal
    // look is shown, 2 the pressed one.
    badge.normalSprite.pixelsPerUnit = 1;
    badge.pressedSprite.pixelsPerUnit = 2;
    badges.push_back(&badge);
  }
  rig.Start();
  const auto shown = [&badges] {
    std::vector<float> looks;
    for (auto* badge : badges) looks.push_back(badge->spriteRenderer()->sprite.pixelsPerUnit);
    return looks;
  };
  EXPECT_EQ(shown(), (std::vector<float>{2, 1, 1, 1}));
  badges[2]->OnPointerDown({});
  EXPECT_EQ(rig.Selected(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(shown(), (std::vector<float>{2, 2, 2, 1}));
  badges[1]->OnPointerDown({});
  EXPECT_EQ(shown(), (std::vector<float>{2, 1, 1, 1}));
  EXPECT_EQ(rig.Line(2).LineButton(), badges[1]);
}

TEST(LineBadge, ADestroyedLineLeavesNoHandlerOnItsBadge) {
  LinesRig rig;
  LineBehavior& line = rig.AddLine(1);
  LineButtonBehavior& badge = rig.AddBadge(line);
  rig.Start();
  // Makes sure a handler was there at all; without this the check after the destruction could pass
  // for the wrong reason.
  ASSERT_TRUE(badge.PointerDownEvent.HasSubscribers());
  // Move the badge out first, so it outlives the line.
  badge.transform().SetParent(nullptr);
  DestroyImmediate(line.gameObject());
  EXPECT_FALSE(badge.PointerDownEvent.HasSubscribers());
  // A press must still work with the line gone: a handler left behind would call into a destroyed
  // object.
  badge.OnPointerDown({});
}

TEST(LineFlashing, SwitchesFadeEnableOnEveryDot) {
  LinesRig rig;
  LineBehavior& line = rig.AddLine(1, {0.0f, 4.0f});
  rig.Start();
  for (bool flashing : {true, false}) {
    line.LineFlashing(flashing);
    for (std::size_t i = 0; i < line.rend.size(); ++i) {
      // The fallback of -1 tells a property that was never set from one set to 0, so switching off
      // must write the value and not just leave it out.
      EXPECT_EQ(line.rend[i]->GetFloat("_FadeEnable", -1.0f), flashing ? 1.0f : 0.0f);
      EXPECT_EQ(line.mpB[i].GetFloat("_FadeEnable", -1.0f), flashing ? 1.0f : 0.0f);
    }
  }
}

// The read-out shows the row's pay, not the credited coins, between the middle positions; the
// flashing of the dots leaves it alone, and a line without a pay never shows one.
TEST(LineFlashing, WinningLineShowsItsRowPayWhenAsked) {
  LinesRig rig;
  Templates::Register("Tests/WinText", [](Scene& scene) -> GameObject& {
    GameObject& text = scene.CreateGameObject("WinText");
    text.AddComponent<TextMesh>();
    return text;
  });
  rig.controller->winTextPrefab = "Tests/WinText";
  rig.controller->showWinText = true;
  LineBehavior& line = rig.AddLine(1, {0.0f, 4.0f, 8.0f, 12.0f});
  rig.Start();
  // The win is filled in by hand, so no evaluation has to run; 25 is the pay that the text must
  // show.
  line.win.emplace(std::vector<Ref<Zelto::SlotSymbol>>{}, 0, 25, 1, 1, Zelto::SlotEvent{});
  line.LineFlashing(true);
  // The text object does not exist until a pay is first asked for; flashing alone must not create
  // it.
  EXPECT_FALSE(line.winText);
  line.ShowWinText(true);
  ASSERT_TRUE(line.winText);
  EXPECT_EQ(line.winText->text, "25");
  // Of the four positions 0, 4, 8 and 12 the middle two are 4 and 8, which puts the text at x = 6.
  EXPECT_EQ(line.winText->transform().position(), Vector3(6, 0, 0)) << "between the middle positions";
  EXPECT_TRUE(line.winText->gameObject().activeSelf());
  line.LineFlashing(false);
  EXPECT_TRUE(line.winText->gameObject().activeSelf());
  line.ShowWinText(false);
  EXPECT_FALSE(line.winText->gameObject().activeSelf());
  line.win->pay = 0;
  line.ShowWinText(true);
  EXPECT_FALSE(line.winText->gameObject().activeSelf()) << "free spins only";
}

// The evaluation pays selected lines only: the same row under both lines, one selected.
TEST(LineWin, UnselectedLinesNeverWin) {
  LinesRig rig;
  rig.controller->selectAllLines = false;
  // One symbol for both lines: each has a single ray caster at x = 0, inside this 2 by 2 collider,
  // so they read the same icon 0.
  GameObject& tile = GameObject::Create("Tile");
  tile.AddComponent<BoxCollider2D>().size = {2.0f, 2.0f};
  tile.AddComponent<Zelto::SlotSymbol>().iconID = 0;
  LineBehavior& first = rig.AddLine(1, {0.0f});
  LineBehavior& second = rig.AddLine(2, {0.0f});
  rig.Start();
  ASSERT_TRUE(first.IsSelected());
  ASSERT_FALSE(second.IsSelected());

  Zelto::SlotControllerConfig machine;
  std::vector<std::shared_ptr<Zelto::PayLine>> table{
      std::make_shared<Zelto::PayLine>(std::vector<std::int32_t>{0}, 5, 0)};
  Zelto::WinController wins(machine, table, {},
                            {Ref<Zelto::LineEvaluator>(&first), Ref<Zelto::LineEvaluator>(&second)});
  wins.SearchWinSymbols();
  EXPECT_TRUE(first.IsWinningLine());
  EXPECT_FALSE(second.IsWinningLine());
  // The pay of 5 counted once; 10 would mean that the unselected line was paid too.
  EXPECT_EQ(wins.GetWinCoins(), 5);
  // Asking the line directly ignores its selection, which proves that the selection, not a missed
  // symbol, kept it from winning.
  ASSERT_TRUE(second.GetPayLineWin(table[0].get()).has_value()) << "the row does match the unselected line";
}

}  // namespace

/*
 * Builds drums through ReelRig and checks their state straight after construction: tile names,
 * angles and labels, the relabelling counters, and the symbols that the ray casters find. Settings
 * that shape the layout go in through the rig's configure callback, because it runs before
 * CreateSlotCylinder. Frames run only in the random-start test, which goes on to spin from the
 * stop it was built on.
 */
#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "platform/log/Debug.h"
#include "slot/reels/ReelRig.h"

namespace {

using Zelto::SlotSymbol;

// Neighbours differ, so a drum that is one tile off shows a different window: the id steps by 7,
// or by 8 where i / kinds goes up, and neither is a multiple of 6 or 9. Six kinds give 0 1 2 3 4 5
// 1 2 3 4 5 0.
std::vector<std::int32_t> Strip(int length, int kinds) {
  std::vector<std::int32_t> strip;
  for (int i = 0; i < length; ++i) strip.push_back((i * 7 + i / kinds) % kinds);
  return strip;
}

TEST(CylinderBuild, NamesRadiusAndLabelsOfTheDrum) {
  ReelRig rig(Strip(40, 9), 3);
  Transform* drum = rig.reelObject->transform().Find("Reel(Reel1)");
  ASSERT_NE(drum, nullptr);
  EXPECT_EQ(drum->childCount(), 30);
  EXPECT_NE(drum->Find("SlotSymbol: 00"), nullptr);
  EXPECT_NE(drum->Find("SlotSymbol: 07"), nullptr);
  EXPECT_NE(drum->Find("SlotSymbol: 12"), nullptr);
  EXPECT_NEAR(rig.reel->shape().radius, 16.55f, 0.01f);
  EXPECT_NEAR(drum->localPosition().z, rig.reel->shape().radius, 1e-5f);
  EXPECT_FLOAT_EQ(rig.reel->anglePerTileDeg, 12.0f);
  for (int k = 0; k < 30; ++k) {
    const SlotSymbol& tile = *rig.reel->slotSymbols[static_cast<std::size_t>(k)];
    EXPECT_EQ(tile.Position(), k);
    EXPECT_EQ(tile.iconID, rig.reel->symbOrder[static_cast<std::size_t>(k)]);
  }
  EXPECT_EQ(rig.reel->nextReelSymbolToChange, 0);
  // Positions 0 to 29 are on the drum already, so 30 is the next to hand out.
  EXPECT_EQ(rig.reel->nextReelSymbolToSet, 30);
  EXPECT_EQ(rig.reel->currOrderPosition, 0);
  EXPECT_EQ(rig.Window(), rig.ExpectedWindow(0));
}

TEST(CylinderBuild, TheFrontOfEveryTileFacesOutwards) {
  ReelRig rig(Strip(30, 6), 3);
  const Vector3 axis = rig.reel->TilesGroup->transform().position();
  for (const auto& tile : rig.reel->slotSymbols) {
    const Transform& t = tile->transform();
    const Vector3 outward = glm::normalize(t.position() - axis);
    const Vector3 facing = t.rotation() * Vector3(0, 0, -1);  // a sprite is seen from -z
    EXPECT_NEAR(glm::dot(outward, facing), 1.0f, 1e-4f) << t.gameObject().name();
  }
}

// Odd row counts put tile 0 one tile below the front, even ones (rows - 1) / 2 tiles: four rows
// give 1.5 tiles, or 18 degrees.
struct StartAngleCase {
  int rows;
  float tilesBelowFront;
};

TEST(CylinderBuild, TileZeroStartsBelowTheFrontByTheRowCount) {
  const StartAngleCase cases[] = {{1, 1.0f}, {2, 0.5f}, {3, 1.0f}, {4, 1.5f}, {5, 1.0f}, {6, 2.5f}};
  for (const StartAngleCase& c : cases) {
    ReelRig rig(Strip(30, 6), c.rows);
    const float radius = rig.reel->shape().radius;
    const float angle = -c.tilesBelowFront * 12.0f * std::numbers::pi_v<float> / 180.0f;
    const Vector3 local = rig.reel->slotSymbols[0]->transform().localPosition();
    EXPECT_NEAR(local.y, radius * std::sin(angle), 1e-4f) << c.rows << " rows";
    EXPECT_NEAR(local.z, -radius * std::cos(angle), 1e-4f) << c.rows << " rows";
    EXPECT_EQ(rig.Window(), rig.ExpectedWindow(0)) << c.rows << " rows";
  }
}

// Must run as a configure callback, since tile 0 takes its height from the base caster during the
// build. The last caster is the one ReelRig::Base reads.
void MoveBase(Zelto::SlotGroupBehavior& reel, float y) {
  reel.baseLink = true;
  reel.rayCasters.back()->transform().SetLocalPosition({0.0f, y, 0.0f});
}

TEST(CylinderBuild, BaseLinkPutsTileZeroOnTheBaseRayCaster) {
  // The default layout would put tile 0 at about -3.44 (16.55 * sin 12 degrees), so -2.5 tells the
  // two apart.
  ReelRig rig(Strip(30, 6), 3, 30, [](Zelto::SlotGroupBehavior& reel) { MoveBase(reel, -2.5f); });
  EXPECT_NEAR(rig.reel->slotSymbols[0]->transform().localPosition().y, -2.5f, 1e-4f);
  EXPECT_EQ(rig.Base(), rig.reel->symbOrder[0]);
}

TEST(CylinderBuild, ABaseRayCasterOutsideTheRadiusIsReportedAndIgnored) {
  std::vector<std::string> lines;
  // Registered ahead of the rig, because the message comes while the rig's constructor builds the
  // drum.
  const int id =
      Debug::AddLogCallback([&lines](const std::string& m, const std::string&, LogType) { lines.push_back(m); });
  // No point on a drum of radius 16.55 lies at -40, so tile 0 keeps its default place.
  ReelRig rig(Strip(30, 6), 3, 30, [](Zelto::SlotGroupBehavior& reel) { MoveBase(reel, -40.0f); });
  Debug::RemoveLogCallback(id);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Base Rc position out of reel radius"), lines.end());
  const float radius = rig.reel->shape().radius;
  EXPECT_NEAR(rig.reel->slotSymbols[0]->transform().localPosition().y,
              radius * std::sin(-12.0f * std::numbers::pi_v<float> / 180), 1e-4f);
}

TEST(CylinderBuild, AStripSymbolOutsideTheSymbolKindsBuildsNothing) {
  Engine engine;
  GameObject& reelObject = GameObject::Create("Bad");
  auto& reel = reelObject.AddComponent<Zelto::SlotGroupBehavior>();
  // Two icons allow the ids 0 and 1; the single 5 is enough to leave the drum unbuilt.
  reel.symbOrder = {0, 5};
  reel.CreateSlotCylinder(std::vector<Zelto::SlotIcon>(2), 30, "Tests/None");
  EXPECT_FALSE(reel.TilesGroup);
}

TEST(CylinderBuild, ARandomStartShowsItsStopAlsoOnAStripLongerThanTheDrum) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    Random::InitState(seed);
    ReelRig rig(Strip(40, 9), 3, 30, [](Zelto::SlotGroupBehavior& reel) { reel.randomStartPosition = true; });
    // The start can lie beyond the 30 tiles: at 39 the base shows index 39 and the rows above it
    // wrap to 0 and 1.
    const std::int32_t start = rig.reel->currOrderPosition;
    EXPECT_EQ(rig.reel->NextOrderPosition(), start);
    EXPECT_EQ(rig.Window(), rig.ExpectedWindow(start)) << "start " << start;
    const std::int32_t target = (start + 17) % 40;
    ASSERT_EQ(rig.Spin(target), 1);
    EXPECT_EQ(rig.Window(), rig.ExpectedWindow(target)) << "start " << start;
  }
}

}  // namespace

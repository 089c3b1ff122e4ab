/*
 * Builds a reel from a short literal strip and checks what the reel derives from it: log text,
 * symbol shares, wrapped triples and the tiles its ray casters find. Each test makes its own
 * ReelRig, so creating triples or moving a ray caster affects that test alone.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/log/Debug.h"
#include "slot/reels/ReelRig.h"

namespace {

using Zelto::SlotGroupBehavior;
using Zelto::SlotSymbol;

TEST(ReelStrip, OrderTostringWritesTheStripInOneLine) {
  ReelRig rig({3, 5, 1}, 3);
  std::vector<std::string> lines;
  const int id =
      Debug::AddLogCallback([&lines](const std::string& m, const std::string&, LogType) { lines.push_back(m); });
  rig.reel->OrderTostring();
  Debug::RemoveLogCallback(id);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "0) 3; 1) 5; 2) 1");
}

TEST(ReelStrip, SymbolSharesCountEachKindOverTheStrip) {
  ReelRig rig({0, 1, 1, 2}, 3);
  // Four kinds against a strip holding only 0, 1 and 2: kind 1 gets 2/4 = 0.5 and the absent kind
  // 3 still gets an entry, 0/4. Without the list of kinds, the result has three entries.
  std::vector<Zelto::SlotIcon> kinds(4);
  EXPECT_EQ(rig.reel->GetReelSymbHitPropabilities(&kinds), (std::vector<float>{0.25f, 0.5f, 0.25f, 0.0f}));
  EXPECT_TRUE(rig.reel->GetReelSymbHitPropabilities(nullptr).empty());
  EXPECT_EQ(rig.reel->SymbProbabilities(), (std::vector<float>{0.25f, 0.5f, 0.25f}));
}

TEST(ReelStrip, TriplesRunOverTheEndOfTheStrip) {
  ReelRig rig({3, 5, 1}, 3);
  rig.reel->CreateTriples();
  ASSERT_EQ(rig.reel->triples.size(), 3u);
  // A triple starts at each position and wraps: from position 1 it takes 5, 1 and then 3 again.
  const std::vector<std::vector<std::int32_t>> expected{{3, 5, 1}, {5, 1, 3}, {1, 3, 5}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(rig.reel->triples[i].ordering, expected[i]);
    EXPECT_EQ(rig.reel->triples[i].number, 2);
  }
  for (int draw = 0; draw < 20; ++draw) {
    const Zelto::Triple t = rig.reel->GetRandomTriple();
    EXPECT_NE(std::find(expected.begin(), expected.end(), t.ordering), expected.end());
  }
}

TEST(ReelStrip, HasSymbolInAnyRayCasterCollectsTheTilesShowingIt) {
  // The window shows 4 (top), 2, 4 (base).
  ReelRig rig({4, 2, 4, 0, 1, 3}, 3);
  // The leftover nullptr shows that the call empties the list before filling it; otherwise the
  // size would be 3.
  std::vector<SlotSymbol*> found{nullptr};
  EXPECT_TRUE(rig.reel->HasSymbolInAnyRayCaster(4, found));
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], rig.reel->rayCasters[0]->GetSymbol());
  EXPECT_EQ(found[1], rig.reel->rayCasters[2]->GetSymbol());
  EXPECT_FALSE(rig.reel->HasSymbolInAnyRayCaster(3, found));
  EXPECT_TRUE(found.empty());
}

TEST(ReelStrip, ARayCasterOffTheTilesFindsNothing) {
  ReelRig rig({0, 1, 2}, 3);
  rig.reel->rayCasters[0]->transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
  EXPECT_EQ(rig.reel->rayCasters[0]->GetSymbol(), nullptr);
  std::vector<SlotSymbol*> found;
  EXPECT_TRUE(rig.reel->HasSymbolInAnyRayCaster(0, found));  // the base row still does
  EXPECT_EQ(found.size(), 1u);
}

}  // namespace

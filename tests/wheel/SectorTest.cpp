/*
 * Checks a wheel sector: how its coins are written on the label, and how a hit shows its effects,
 * raises the hook and clears the effects away.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "WheelRig.h"

namespace {

TEST(SectorLabel, ShowsTheCoinsWithCommasBetweenThousands) {
  struct Case {
    std::int32_t coins;
    const char* text;
  };
  // 999 and 1000 stand either side of the first comma, 100000 must not begin with one, and the
  // minus sign does not count as a digit.
  for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{25000, "25,000"},
                        Case{100000, "100,000"}, Case{2500000, "2,500,000"}, Case{10000000, "10,000,000"},
                        Case{std::numeric_limits<std::int32_t>::max(), "2,147,483,647"}, Case{-1234, "-1,234"}}) {
    EXPECT_EQ(ZeltoFW::Sector::FormatCoins(c.coins), c.text);
  }
}

TEST(SectorLabel, FollowsTheCoinsWhichNeverGoBelowZero) {
  WheelEngine rig;
  GameObject& object = GameObject::Create("Sector");
  auto& sector = object.AddComponent<ZeltoFW::Sector>();
  sector.textMesh = object.AddComponent<TextMesh>();
  sector.SetCoins(10000000);
  EXPECT_EQ(sector.textMesh->text, "10,000,000");
  // -5 is stored as 0, and the label follows the stored value.
  sector.SetCoins(-5);
  EXPECT_EQ(sector.Coins(), 0);
  EXPECT_EQ(sector.textMesh->text, "0");
}

TEST(SectorHit, ShowsEachEffectWhereTheWheelStoppedForItsLifetimeThenRaisesTheHook) {
  WheelEngine rig;
  Templates::Register("Tests/Spark", [](Scene&) -> GameObject& { return GameObject::Create("Spark"); });
  auto& sector = GameObject::Create("Sector").AddComponent<ZeltoFW::Sector>();
  sector.hitPrefabs = {"Tests/Spark", "Tests/Spark"};
  sector.destroyTime = 1.0f;
  int hits = 0;
  sector.hitEvent.Add([&hits] {
    ++hits;
    EXPECT_NE(GameObject::Find("Spark"), nullptr);  // the effects come first
  });
  sector.PlayHit({1.0f, 2.0f, -3.0f});
  // No frame has run, so PlayHit made the effects and raised the hook before it returned.
  EXPECT_EQ(hits, 1);
  GameObject* spark = GameObject::Find("Spark");
  ASSERT_NE(spark, nullptr);
  EXPECT_EQ(spark->transform().position(), Vector3(1.0f, 2.0f, -3.0f));
  rig.Run(0.9);
  EXPECT_NE(GameObject::Find("Spark"), nullptr);
  rig.Run(0.2);
  // Find would return a survivor, so both sparks must have gone by 1.1 s, just after their
  // lifetime of 1.0 s.
  EXPECT_EQ(GameObject::Find("Spark"), nullptr);
}

}  // namespace

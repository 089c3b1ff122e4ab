/*
 * Checks which 2D boxes cover a point and in what order they are reported. The tests create boxes
 * through the fixture, then change their transforms or their enabled and active state and query
 * again. No frame is run in between, so a query has to see such changes at once.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"

namespace {

struct Physics2DTest : ::testing::Test {
  Engine engine;

  BoxCollider2D& Box(const char* name, Vector3 position, Vector2 size = {2, 1}) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(position);
    BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
    box.size = size;
    return box;
  }
};

struct PointCase {
  Vector2 point;
  bool inside;
};

TEST_F(Physics2DTest, PointsAgainstAScaledRotatedAndOffsetBox) {
  BoxCollider2D& box = Box("Box", {10, 0, 0});
  box.offset = {1, 0};
  box.transform().SetLocalScale({2, 1, 1});         // 4 x 1 world units, centred at x = 12
  box.transform().SetLocalEulerAngles({0, 0, 90});  // now 1 wide and 4 tall
  // The scale doubles the offset to 2 and the turn swings it upwards. The box is therefore centred
  // at (10, 2) and covers x from 9.5 to 10.5 and y from 0 to 4. The last point is the centre
  // before the turn.
  const PointCase cases[] = {
      {{10, 2}, true},    {{10, 3.9f}, true},  {{10, 4.2f}, false},
      {{10.4f, 2}, true}, {{10.6f, 2}, false}, {{12, 0}, false},
  };
  for (const PointCase& c : cases) {
    EXPECT_EQ(box.OverlapPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
  }
}

TEST_F(Physics2DTest, ATiltedBoxIsForeshortenedAndAnEdgeOnBoxHasNoInside) {
  BoxCollider2D& box = Box("Tile", {0, 0, 0}, {2, 2});
  // Half the height is 1 and cos 60° is 0.5, so the edge lies at y = 0.5.
  box.transform().SetLocalEulerAngles({60, 0, 0});  // half as tall as seen along z
  EXPECT_TRUE(box.OverlapPoint({0, 0.45f}));
  EXPECT_FALSE(box.OverlapPoint({0, 0.55f}));
  box.transform().SetLocalEulerAngles({90, 0, 0});
  EXPECT_FALSE(box.OverlapPoint({0, 0}));
}

TEST_F(Physics2DTest, OverlapsComeNearestFirstAndOnlyWhileEnabledAndActive) {
  BoxCollider2D& far = Box("Far", {0, 0, 5});
  BoxCollider2D& near = Box("Near", {0, 0, -1});
  BoxCollider2D& later = Box("SameDepthLater", {0, 0, 5});
  // Smaller z comes first, and at equal z the box created later precedes the earlier one.
  EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}), (std::vector<BoxCollider2D*>{&near, &later, &far}));
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &near);

  near.SetEnabled(false);
  later.gameObject().SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &far);
  DestroyImmediate(far.gameObject());
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_TRUE(Physics2D::OverlapPointAll({5, 5}).empty());
}

}  // namespace

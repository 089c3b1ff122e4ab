#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {
void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(Transform, WorldFollowsParentTranslationRotationAndScale) {
  Engine engine;
  Transform& parent = GameObject::Create("p").transform();
  Transform& child = GameObject::Create("c").transform();
  child.SetParent(&parent);
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalEulerAngles({0, 0, 90});
  parent.SetLocalScale({2, 2, 2});
  child.SetLocalPosition({1, 0, 0});
  ExpectNear(child.position(), {10, 2, 0});
  ExpectNear(child.lossyScale(), {2, 2, 2});
  ExpectNear(child.InverseTransformPoint(child.position()), {0, 0, 0});
}

TEST(Transform, ReparentingKeepsWorldPlacementWhenAsked) {
  Engine engine;
  Transform& parent = GameObject::Create("p").transform();
  Transform& child = GameObject::Create("c").transform();
  parent.SetLocalPosition({5, 5, 0});
  parent.SetLocalScale({2, 1, 1});
  child.SetLocalPosition({1, 1, 0});
  child.SetParent(&parent, true);
  ExpectNear(child.position(), {1, 1, 0});
  ExpectNear(child.lossyScale(), {1, 1, 1});
  child.SetParent(nullptr, false);
  ExpectNear(child.position(), child.localPosition());
}

TEST(Transform, RefusesCyclesAndKeepsSiblingOrder) {
  Engine engine;
  Transform& a = GameObject::Create("a").transform();
  Transform& b = GameObject::Create("b").transform();
  Transform& c = GameObject::Create("c").transform();
  b.SetParent(&a);
  c.SetParent(&a);
  a.SetParent(&b);  // b is a's child: refused
  EXPECT_EQ(a.parent(), nullptr);
  c.SetSiblingIndex(0);
  EXPECT_EQ(a.GetChild(0), &c);
  EXPECT_EQ(b.GetSiblingIndex(), 1);
}

TEST(Transform, EulerAnglesRoundTrip) {
  Engine engine;
  Transform& t = GameObject::Create("t").transform();
  for (const Vector3 angles : {Vector3{30, 0, 0}, Vector3{0, 45, 0}, Vector3{10, 20, 30}, Vector3{300, 200, 100}}) {
    t.SetLocalEulerAngles(angles);
    Transform& probe = GameObject::Create("probe").transform();
    probe.SetLocalEulerAngles(t.localEulerAngles());
    const Vector3 v{0.3f, 0.5f, 0.7f};
    ExpectNear(probe.localRotation() * v, t.localRotation() * v);
  }
}

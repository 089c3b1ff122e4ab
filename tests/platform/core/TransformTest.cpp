/*
 * Checks the transform hierarchy: how local placements combine into world ones, what reparenting
 * keeps, and how siblings are ordered. The last test compares the stored world matrix with one
 * multiplied out afresh from the local values, after each kind of change higher up the tree. Game
 * objects need a live engine, so each test creates one before its transforms.
 */
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {
// Compares each component on its own, with a tolerance that absorbs float rounding in rotations
// and matrix products.
void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
// The world matrix multiplied out from the local placements, as if nothing were kept.
Matrix4x4 WorldFromScratch(const Transform& t) {
  // With column vectors the rightmost factor acts first: scale, then rotate, then translate.
  // Another order gives a different matrix once the scale is uneven or the object is off the
  // origin.
  const Matrix4x4 local = glm::translate(Matrix4x4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                          glm::scale(Matrix4x4(1.0f), t.localScale());
  // Recurses up to the root, so each ancestor's matrix is applied on the left of its child's. It
  // reads local values only and therefore cannot pick up a stale stored matrix.
  return t.parent() != nullptr ? WorldFromScratch(*t.parent()) * local : local;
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
  // The local point (1,0,0) is doubled to (2,0,0), turned 90 degrees about z to (0,2,0), then
  // moved by the parent to (10,2,0).
  ExpectNear(child.position(), {10, 2, 0});
  ExpectNear(child.lossyScale(), {2, 2, 2});
  // A transform's own world position is the origin of its local space.
  ExpectNear(child.InverseTransformPoint(child.position()), {0, 0, 0});
}

TEST(Transform, ReparentingKeepsWorldPlacementWhenAsked) {
  Engine engine;
  Transform& parent = GameObject::Create("p").transform();
  Transform& child = GameObject::Create("c").transform();
  parent.SetLocalPosition({5, 5, 0});
  parent.SetLocalScale({2, 1, 1});
  child.SetLocalPosition({1, 1, 0});
  // Passing true rewrites the local values so the world ones stay. The local position becomes
  // ((1-5)/2, (1-5)/1, 0) = (-2,-4,0) and the local x scale 0.5.
  child.SetParent(&parent, true);
  ExpectNear(child.position(), {1, 1, 0});
  ExpectNear(child.lossyScale(), {1, 1, 1});
  // Passing false keeps the local values instead, so the child jumps to wherever they put it;
  // without a parent, world and local position are the same.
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
  // The children were b, c in the order they joined. Moving c to the front pushes b to index 1.
  c.SetSiblingIndex(0);
  EXPECT_EQ(a.GetChild(0), &c);
  EXPECT_EQ(b.GetSiblingIndex(), 1);
}

TEST(Transform, EulerAnglesRoundTrip) {
  Engine engine;
  Transform& t = GameObject::Create("t").transform();
  // Includes turns about several axes and angles above 180 degrees, where the angles read back may
  // differ from those set.
  for (const Vector3 angles : {Vector3{30, 0, 0}, Vector3{0, 45, 0}, Vector3{10, 20, 30}, Vector3{300, 200, 100}}) {
    t.SetLocalEulerAngles(angles);
    Transform& probe = GameObject::Create("probe").transform();
    probe.SetLocalEulerAngles(t.localEulerAngles());
    const Vector3 v{0.3f, 0.5f, 0.7f};
    // Several angle triples can describe one rotation, so the test compares what the two rotations
    // do to a vector rather than the angles. The vector's components all differ, which exposes
    // swapped axes.
    ExpectNear(probe.localRotation() * v, t.localRotation() * v);
  }
}

// The world matrix is kept between reads: every way a transform or one of its parents can change
// must show in the next read of a descendant.
TEST(Transform, KeptWorldMatrixFollowsEveryChangeAbove) {
  // The change gets the child's grandparent and parent plus an unrelated transform; the child
  // itself is never handed over, so it must notice changes made elsewhere.
  struct Case {
    const char* change;
    std::function<void(Transform& grandparent, Transform& parent, Transform& other)> apply;
  };
  const Case cases[] = {
      {"grandparent moved",
       [](Transform& g, Transform&, Transform&) {
         g.SetLocalPosition({3, -2, 1});
       }},
      {"grandparent translated",
       [](Transform& g, Transform&, Transform&) {
         g.Translate({0, 4, 0});
       }},
      {"parent turned",
       [](Transform&, Transform& p, Transform&) {
         p.SetLocalEulerAngles({0, 0, 45});
       }},
      {"parent rotated",
       [](Transform&, Transform& p, Transform&) {
         p.Rotate({10, 0, 0});
       }},
      {"parent scaled",
       [](Transform&, Transform& p, Transform&) {
         p.SetLocalScale({1, 3, 1});
       }},
      {"parent placed in the world",
       [](Transform&, Transform& p, Transform&) {
         // World setters have to work back to local values through the grandparent, which is
         // already turned by 30 degrees.
         p.SetPosition({-7, 0, 2});
       }},
      {"parent rotated in the world",
       [](Transform&, Transform& p, Transform&) {
         p.SetRotation(QuaternionFromEuler({0, 90, 0}));
       }},
      {"parent moved to another", [](Transform&, Transform& p, Transform& o) { p.SetParent(&o, false); }},
      {"parent moved keeping its place", [](Transform&, Transform& p, Transform& o) { p.SetParent(&o, true); }},
      {"parent taken out", [](Transform&, Transform& p, Transform&) { p.SetParent(nullptr, false); }},
      {"other moved after the parent joined it",
       [](Transform&, Transform& p, Transform& o) {
         // The read in between stores a matrix under the new parent. Scaling that parent
         // afterwards must still reach the child, which proves that the new link passes changes
         // down.
         p.SetParent(&o, false);
         (void)p.localToWorldMatrix();
         o.SetLocalScale({0.5f, 0.5f, 0.5f});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // A fresh engine for each case keeps one change from affecting the next.
    Engine engine;
    Transform& grandparent = GameObject::Create("g").transform();
    Transform& parent = GameObject::Create("p").transform();
    Transform& child = GameObject::Create("c").transform();
    Transform& other = GameObject::Create("o").transform();
    parent.SetParent(&grandparent);
    child.SetParent(&parent);
    grandparent.SetLocalEulerAngles({0, 0, 30});
    parent.SetLocalPosition({1, 2, 0});
    child.SetLocalPosition({0, 1, 0});
    other.SetLocalPosition({10, 10, 0});
    (void)child.localToWorldMatrix();  // read once, so that it is kept
    c.apply(grandparent, parent, other);
    const Matrix4x4 expected = WorldFromScratch(child);
    const Matrix4x4& kept = child.localToWorldMatrix();
    for (int column = 0; column < 4; ++column) {
      // glm indexes by column first, then row.
      for (int row = 0; row < 4; ++row) EXPECT_NEAR(kept[column][row], expected[column][row], 1e-5f);
    }
    // The fourth column of the matrix holds the translation, which is the world position.
    ExpectNear(child.position(), Vector3(expected[3]));
  }
}

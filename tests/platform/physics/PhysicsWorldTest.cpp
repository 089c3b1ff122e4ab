/*
 * Checks ray casts against boxes and the motion of bodies under forces, gravity and contact with a
 * box below. The fixture drives the engine with a manual clock, so a number of frames is also an
 * exact time: 50 frames are one second. Tests set up colliders and bodies, run frames, and compare
 * positions and velocities with values worked out by hand. Ray casts need no frame and see the
 * colliders as they stand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

struct PhysicsWorldTest : ::testing::Test {
  // Frames of exactly one physics step each.
  Engine engine{std::make_unique<ManualClock>(0.02)};

  BoxCollider& Box(const char* name, Vector3 position, Vector3 size) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(position);
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.size = size;
    return box;
  }
  Rigidbody& Body(Vector3 position) {
    GameObject& object = GameObject::Create("Body");
    object.transform().SetPosition(position);
    return object.AddComponent<Rigidbody>();
  }
};

struct RayCase {
  const char* name;
  Vector3 origin;
  Vector3 direction;
  float maxDistance;
  // Measured in world units from the origin of the ray, whatever the length of direction.
  std::optional<float> distance;  // none: no hit
};

TEST_F(PhysicsWorldTest, RaysMeetTheNearestBoxWithinReach) {
  // A floor whose top is y = 0, and a turned, scaled crate on it whose top is y = 2.
  Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
  BoxCollider& crate = Box("Crate", {5, 1, 0}, {1, 1, 1});
  crate.transform().SetLocalScale({2, 2, 2});
  crate.transform().SetLocalEulerAngles({0, 45, 0});
  // The turned crate's outline on the floor is a diamond reaching sqrt(2), about 1.41, from its
  // centre along x and z. An offset of (0.9, 0.9) adds up to 1.8 and misses it, though it would
  // lie within the unturned half width of 1; an offset of (0.9, 0) hits. A reach equal to the
  // distance still counts as a hit, while a ray that starts inside a box does not meet that box.
  const RayCase cases[] = {
      {"straight down to the floor", {0, 0.4f, 0}, {0, -1, 0}, 100, 0.4f},
      {"a direction of any length", {0, 3, 0}, {0, -7, 0}, 100, 3.0f},
      {"the crate is nearer than the floor", {5, 5, 0}, {0, -1, 0}, 100, 3.0f},
      {"beside the turned crate, inside it unturned", {5.9f, 5, 0.9f}, {0, -1, 0}, 100, 5.0f},
      {"within the turned crate's outline", {5.9f, 5, 0}, {0, -1, 0}, 100, 3.0f},
      {"exactly at the reach", {0, 2, 0}, {0, -1, 0}, 2, 2.0f},
      {"short of the floor", {0, 2, 0}, {0, -1, 0}, 1.9f, std::nullopt},
      {"away from everything", {0, 1, 0}, {0, 1, 0}, 100, std::nullopt},
      {"past the floor's edge", {11, 1, 0}, {0, -1, 0}, 100, std::nullopt},
      {"starting inside the floor", {0, -0.2f, 0}, {0, -1, 0}, 100, std::nullopt},
      {"no direction", {0, 1, 0}, {0, 0, 0}, 100, std::nullopt},
  };
  for (const RayCase& c : cases) {
    const auto hit = Physics::Raycast(c.origin, c.direction, c.maxDistance);
    // Both sides must agree before the distances are read, because c.distance is empty where no
    // hit is expected.
    ASSERT_EQ(hit.has_value(), c.distance.has_value()) << c.name;
    if (hit) {
      EXPECT_NEAR(hit->distance, *c.distance, 1e-4f) << c.name;
    }
  }
}

TEST_F(PhysicsWorldTest, DisabledCollidersAreNotMet) {
  BoxCollider& floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
  floor.SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, -1, 0}, 100));
  floor.SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast({0, 1, 0}, {0, -1, 0}, 100));
  floor.gameObject().SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, -1, 0}, 100));
}

TEST_F(PhysicsWorldTest, ForcesGatherUntilTheStepAndActOverIt) {
  Rigidbody& body = Body({0, 10, 0});
  body.useGravity = false;
  body.mass = 2;
  body.velocity = {1, 0, 0};
  body.AddForce({4, 0, 0});                                // 2 units/s² for a mass of 2
  body.AddForce({0, 3, 0}, ForceMode::Acceleration);       // 3 units/s² whatever the mass
  body.AddForce({0, 0, 2}, ForceMode::Impulse);            // +1 unit/s at once
  body.AddForce({0, 0, 0.5f}, ForceMode::VelocityChange);  // +0.5 unit/s at once
  EXPECT_EQ(body.velocity, Vector3(1, 0, 0));              // nothing acts before the step
  // Only the two continuous modes show up here: 4 / 2 = 2 along x and 3 along y. The impulse and
  // the velocity change wait for the step too, but are not part of this value.
  EXPECT_EQ(body.pendingAcceleration(), Vector3(2, 3, 0));
  engine.Frame();
  EXPECT_NEAR(body.velocity.x, 1 + 2 * 0.02f, 1e-5f);
  EXPECT_NEAR(body.velocity.y, 3 * 0.02f, 1e-5f);
  // The impulse gives 2 / 2 = 1 and the velocity change 0.5, neither of them scaled by the step
  // time.
  EXPECT_NEAR(body.velocity.z, 1.5f, 1e-5f);
  // The position moves with the velocity already updated in this step: 1.04 * 0.02 = 0.0208.
  EXPECT_NEAR(body.transform().position().x, body.velocity.x * 0.02f, 1e-5f);
  EXPECT_EQ(body.pendingAcceleration(), Vector3(0));  // spent by the step
  engine.Frame();
  // A second step without new forces leaves the velocity alone, so a force acts for one step only.
  EXPECT_NEAR(body.velocity.x, 1 + 2 * 0.02f, 1e-5f);
}

TEST_F(PhysicsWorldTest, GravityPullsOnlyBodiesThatUseItAndKinematicBodiesStay) {
  Rigidbody& falling = Body({0, 10, 0});
  Rigidbody& floating = Body({2, 10, 0});
  floating.useGravity = false;
  Rigidbody& shown = Body({4, 10, 0});
  shown.isKinematic = true;
  shown.velocity = {1, 0, 0};
  shown.AddForce({0, 50, 0}, ForceMode::Acceleration);
  Physics::SetGravity({0, -10, 0});
  engine.RunFrames(50);  // one second
  EXPECT_NEAR(falling.velocity.y, -10, 1e-3f);
  // Each step adds 0.2 to the speed and then moves by the new speed. The fall is 10 * 0.02² * (1 +
  // 2 + ... + 50) = 5.1, slightly more than the 5 of the exact formula, so the body ends near y =
  // 4.9.
  EXPECT_NEAR(falling.transform().position().y, 10 - 0.5f * 10 * 1.02f, 1e-2f);  // semi-implicit steps
  EXPECT_EQ(floating.transform().position(), Vector3(2, 10, 0));
  EXPECT_EQ(shown.transform().position(), Vector3(4, 10, 0));
  // A kinematic body keeps the velocity it was given but is not moved by it, and the force added
  // to it is dropped and not saved up.
  EXPECT_EQ(shown.velocity, Vector3(1, 0, 0));
  EXPECT_EQ(shown.pendingAcceleration(), Vector3(0));
}

TEST_F(PhysicsWorldTest, AFallingBodyComesToRestOnTheBoxBelowAndWalksOffItsEdge) {
  Box("Floor", {0, -0.5f, 0}, {4, 1, 4});  // top at y = 0, x from -2 to 2
  Rigidbody& body = Body({0, 3, 0});
  engine.RunFrames(100);
  EXPECT_NEAR(body.transform().position().y, 0, 0.02f);
  // Landing sets the vertical speed to exactly 0, so the comparison needs no tolerance.
  EXPECT_EQ(body.velocity.y, 0);
  // Walking on the floor keeps it on top, and off the edge it falls.
  body.velocity = {3, 0, 0};
  engine.RunFrames(25);  // to x = 1.5
  EXPECT_NEAR(body.transform().position().y, 0, 0.02f);
  // One more second at 3 units/s passes the edge at x = 2 after about 0.17 s and leaves the rest
  // of the time for falling.
  engine.RunFrames(50);
  EXPECT_LT(body.transform().position().y, -1);
}

TEST_F(PhysicsWorldTest, ABodyNeverStandsOnItsOwnCollider) {
  Rigidbody& body = Body({0, 3, 0});
  // The collider moves along with the body. If it counted as ground, the body would be held near y
  // = 3 and not drop below 2.5.
  body.gameObject().AddComponent<BoxCollider>();
  engine.RunFrames(20);
  EXPECT_LT(body.transform().position().y, 2.5f);
}

}  // namespace

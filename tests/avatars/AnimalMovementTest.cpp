/*
 * Drives animals with scripted keys in a simulated engine and checks what their movement code
 * leaves in the rigidbody, the animator and the animal's own flags. The first two tests call one
 * method directly and read its result before another frame runs; the others run whole frames and
 * check the outcome. The looped tests share one engine and floor, so each pass destroys its animal
 * and lets the engine run before placing the next.
 */
#include <cmath>
#include <optional>

#include "AvatarFixture.h"
#include "platform/input/Cursor.h"
#include "platform/physics/PhysicsWorld.h"

namespace avatar_test {
namespace {

using AnimalMovementTest = AvatarFixture;

struct AirCase {
  const char* name;
  std::vector<KeyCode> held;
  Vector3 velocity;
  Vector3 acceleration;  // what AirControl adds in one step
};

TEST_F(AnimalMovementTest, AirControlScalesTheFullDiagonalAndPushesBackPastTheSoftLimits) {
  // Full input on one axis is worth 8; with both axes pressed each gets 0.7 of that, 8 * 0.7 =
  // 5.6. Speed past 2 on an axis is pushed back by the excess, so right held at x speed 3 gives 8
  // - (3 - 2) = 7.
  const AirCase cases[] = {
      {"full diagonal", {KeyCode::RightArrow, KeyCode::UpArrow}, {0, 0, 0}, {5.6f, 0, 5.6f}},
      {"full diagonal back-left", {KeyCode::LeftArrow, KeyCode::DownArrow}, {0, 0, 0}, {-5.6f, 0, -5.6f}},
      {"one axis", {KeyCode::RightArrow}, {0, 0, 0}, {8, 0, 0}},
      {"the other axis", {KeyCode::DownArrow}, {0, 0, 0}, {0, 0, -8}},
      {"x speed 3 is pushed back by its excess", {}, {3, 0, 0}, {-1, 0, 0}},
      {"x speed 1.5 is within the limit", {}, {1.5f, 0, 0}, {0, 0, 0}},
      {"x speed -3 is pushed up", {}, {-3, 0, 0}, {1, 0, 0}},
      {"x speed at the limit", {}, {2, 0, 0}, {0, 0, 0}},
      {"x speed 2.2, just past it", {}, {2.2f, 0, 0}, {-0.2f, 0, 0}},
      {"z speed 2.5 and x -2.5", {}, {-2.5f, 0, 2.5f}, {0.5f, 0, -0.5f}},
      {"input and excess add up", {KeyCode::RightArrow}, {3, 0, 0}, {7, 0, 0}},
  };
  for (const AirCase& c : cases) {
    Input::Reset();
    Cat& cat = Place();
    for (KeyCode key : c.held) InputSimulator::PressKey(key);
    engine.Step(0.5);       // the smoothed axes reach full deflection
    cat.SetEnabled(false);  // only the AirControl call below acts
    Rigidbody& body = BodyOf(cat);
    // Set only now, because the half second of steps above would have changed the velocity before
    // AirControl read it.
    body.velocity = c.velocity;
    cat.AirControl();
    const Vector3 added = body.pendingAcceleration();
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(added[axis], c.acceleration[axis], 1e-5f) << c.name << " " << axis;
    Destroy(cat.gameObject());
    engine.Frame();
  }
}

struct GroundCase {
  const char* name;
  std::optional<float> groundTop;  // none: nothing below
  // In the cases with a hit this is the opposite of the expected state, so a check that changed
  // nothing would fail them.
  bool groundedBefore;
  bool grounded;
};

TEST_F(AnimalMovementTest, TheGroundCheckCountsGroundCloserThanTheThresholdAndKeepsItsStateOverNothing) {
  // The fixture's floor would otherwise lie 1 below the ray's start, and two cases need nothing
  // there.
  floor.SetEnabled(false);
  // The animal stands at 0.6, so its ray starts at 1: a top at 0.55 is exactly 0.45 below it,
  // with no rounding on the way.
  const GroundCase cases[] = {
      {"hit at 0.44", 0.56f, false, true},
      {"hit at 0.45", 0.55f, true, false},
      {"hit at 0.2", 0.8f, false, true},
      {"hit at 0.9", 0.1f, true, false},
      {"nothing, was grounded", std::nullopt, true, true},
      {"nothing, was in the air", std::nullopt, false, false},
  };
  for (const GroundCase& c : cases) {
    GameObject* ground = nullptr;
    if (c.groundTop) {
      ground = &GameObject::Create("Ground");
      BoxCollider& box = ground->AddComponent<BoxCollider>();
      // Centre and height make the box span 0 to groundTop: a top of 0.56 gives centre 0.28 and a
      // hit at 1 - 0.56 = 0.44.
      box.center = {0, *c.groundTop / 2, 0};
      box.size = {10, *c.groundTop, 10};
    }
    Cat& cat = Place("Cat", {0, 0.6f, 0});
    cat.m_IsGrounded = c.groundedBefore;
    cat.m_IsInAir = !c.groundedBefore;
    cat.CheckForGrounded();
    EXPECT_EQ(cat.m_IsGrounded, c.grounded) << c.name;
    EXPECT_EQ(cat.m_IsInAir, !c.grounded) << c.name;
    Destroy(cat.gameObject());
    if (ground != nullptr) Destroy(*ground);
    engine.Frame();
  }
}

TEST_F(AnimalMovementTest, AJumpRisesFallsAndLandsThroughTheJumpingStates) {
  Cat& cat = Place();
  Animator& animator = AnimatorOf(cat);
  engine.RunFrames(5);
  ASSERT_TRUE(cat.m_IsGrounded);
  Tap(KeyCode::Space);
  // Consumed rather than just read, so that the check after the second tap can tell whether that
  // tap set it again.
  EXPECT_TRUE(animator.ConsumeTrigger("JumpTrigger"));
  EXPECT_GT(BodyOf(cat).velocity.y, 11);
  EXPECT_EQ(animator.GetInteger("Jumping"), 0);  // the ground check of the take-off step still found ground
  engine.Step(0.2);
  EXPECT_FALSE(cat.m_IsGrounded);
  EXPECT_TRUE(cat.m_IsInAir);
  // Space in the air does not jump again.
  Tap(KeyCode::Space);
  EXPECT_FALSE(animator.IsTriggerSet("JumpTrigger"));
  // Extra gravity doubles the world's: the top comes after 12 / 19.62 s.
  engine.Step(0.6);
  EXPECT_TRUE(cat.m_IsFalling);
  EXPECT_EQ(animator.GetInteger("Jumping"), 2);
  EXPECT_FALSE(cat.m_CanJump);
  // About 0.84 s have passed since take-off and a flight lasts about 2 * 0.61 = 1.22 s, so 0.6 s
  // more is enough to land.
  engine.Step(0.6);
  EXPECT_TRUE(cat.m_IsGrounded);
  EXPECT_FALSE(cat.m_IsFalling);
  EXPECT_EQ(animator.GetInteger("Jumping"), 0);
  EXPECT_TRUE(cat.m_CanJump);
  EXPECT_NEAR(cat.transform().position().y, 0, 0.05f);
}

TEST_F(AnimalMovementTest, WalkingMovesAtTheMoveSpeedAndTurnsTowardTheInput) {
  Cat& cat = Place();
  Animator& animator = AnimatorOf(cat);
  Hold(KeyCode::RightArrow, 1.0);
  EXPECT_NEAR(BodyOf(cat).velocity.x, 8, 1e-4f);
  EXPECT_NEAR(BodyOf(cat).velocity.z, 0, 1e-4f);
  EXPECT_TRUE(animator.GetBool("Moving"));
  EXPECT_TRUE(animator.GetBool("Running"));
  EXPECT_NEAR(cat.transform().eulerAngles().y, 90, 0.5f);
  // Facing its way, the animal's speed is all forward.
  EXPECT_NEAR(animator.GetFloat("Input Z"), 1, 0.01f);
  EXPECT_NEAR(animator.GetFloat("Input X"), 0, 0.01f);
  // Dead, it stands and keeps its heading.
  cat.ButtonDeath();
  InputSimulator::ReleaseKey(KeyCode::RightArrow);
  // Up would turn a living animal from 90 toward 0 and move it along z.
  Hold(KeyCode::UpArrow, 1.0);
  EXPECT_EQ(BodyOf(cat).velocity.x, 0);
  EXPECT_EQ(BodyOf(cat).velocity.z, 0);
  EXPECT_EQ(cat.m_Movement, Vector3(0));
  EXPECT_NEAR(cat.transform().eulerAngles().y, 90, 0.5f);
  EXPECT_TRUE(animator.GetBool("Moving"));  // the input still shows
}

TEST_F(AnimalMovementTest, AZeroMoveSpeedPassesNonFiniteAnimationInputsOn) {
  floor.SetEnabled(false);
  Cat& cat = Place();
  cat.m_MoveSpeed = 0;
  cat.m_IsGrounded = false;  // nothing below: it stays in the air and keeps its speed
  BodyOf(cat).velocity = {3, 0, 0};
  engine.Frame();
  const Animator& animator = AnimatorOf(cat);
  // The animal faces along z, so its speed is all sideways: 3 / 0 is positive infinity and 0 / 0
  // is NaN.
  EXPECT_TRUE(std::isinf(animator.GetFloat("Input X")) && animator.GetFloat("Input X") > 0);
  EXPECT_TRUE(std::isnan(animator.GetFloat("Input Z")));
}

TEST_F(AnimalMovementTest, ThePhysicsStepReleasesTheCursorLockExceptForTheBabe) {
  Place<TRaxBabe>("TRaxBabe");
  Cursor::SetLockState(CursorLockMode::Locked);
  engine.Frame();
  EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
  Place<Cat>("Cat");
  engine.Frame();
  EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
}

// Frames four times shorter than the physics step: three of four have none.
struct ShortFrames : AvatarFixture {
  ShortFrames() : AvatarFixture(0.005) {}
};

TEST_F(ShortFrames, ASpaceTapJumpsOnceWhicheverFrameOfTheStepItFallsIn) {
  for (int phase = 0; phase < 4; ++phase) {
    Cat& cat = Place();
    engine.Step(0.1);
    // Shifts the tap within the four-frame physics step. Earlier passes shift it too: with 20
    // frames in each Step(0.1), the first three passes last 48, 49 and 50 frames, so the taps come
    // 0, 1, 3 and 2 frames into a step and still cover all four places.
    engine.RunFrames(phase);
    int jumps = 0;
    InputSimulator::TapKey(KeyCode::Space);
    // Eight frames hold two physics steps, so a tap acted on again in the second step would count
    // as two jumps.
    for (int frame = 0; frame < 8; ++frame) {
      engine.Frame();
      if (AnimatorOf(cat).ConsumeTrigger("JumpTrigger")) ++jumps;
    }
    EXPECT_EQ(jumps, 1) << "phase " << phase;
    Destroy(cat.gameObject());
    engine.Step(0.1);
  }
}

}  // namespace
}  // namespace avatar_test

/*
 * Checks input as game code reads it, frame by frame. A simulator queues key, mouse, touch and
 * text events, the next engine frame takes them in, and the readings then stay fixed until the
 * following frame. The tests cover presses and releases, axes, touches, pointer events, typed text
 * and key names. Input state is global, which is why the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSimulator.h"
#include "platform/time/Time.h"

namespace {

struct InputTest : ::testing::Test {
  Engine engine;
  // The engine member is built before this body and destroyed after the destructor's, so both
  // resets run while it exists.
  InputTest() { Input::Reset(); }
  ~InputTest() override { Input::Reset(); }
};

// The three readings of one key, compared together so that a failure in one cannot hide behind the
// others.
struct KeyReading {
  bool down, held, up;
  bool operator==(const KeyReading&) const = default;
};

KeyReading Read(KeyCode key) { return {Input::GetKeyDown(key), Input::GetKey(key), Input::GetKeyUp(key)}; }

TEST_F(InputTest, KeysReportPressHoldAndReleaseInExactlyTheirFrames) {
  InputSimulator::PressKey(KeyCode::Space);
  engine.Frame();
  EXPECT_EQ(Read(KeyCode::Space), (KeyReading{true, true, false}));
  EXPECT_TRUE(Input::anyKeyDown());
  engine.Frame();
  EXPECT_EQ(Read(KeyCode::Space), (KeyReading{false, true, false}));
  EXPECT_FALSE(Input::anyKeyDown());
  InputSimulator::ReleaseKey(KeyCode::Space);
  engine.Frame();
  // In the frame of the release the key already reads as not held.
  EXPECT_EQ(Read(KeyCode::Space), (KeyReading{false, false, true}));
  engine.Frame();
  EXPECT_EQ(Read(KeyCode::Space), (KeyReading{false, false, false}));
  EXPECT_FALSE(Input::anyKey());
}

// Uses no fixture, because a reset between the two engines would hide a key carried over from the
// first.
TEST(InputOwnership, AKeyHeldInOneEngineIsNotHeldInTheNext) {
  {
    Engine first;
    InputSimulator::PressKey(KeyCode::Space);
    first.Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  }
  Engine second;
  second.Frame();
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, ATapWithinOneFrameReadsDownAndUpButNotHeld) {
  InputSimulator::TapKey(KeyCode::Return);
  engine.Frame();
  // Held reflects the state at the end of the frame's events, so a complete tap leaves it false
  // while both edges are kept.
  EXPECT_EQ(Read(KeyCode::Return), (KeyReading{true, false, true}));
}

TEST_F(InputTest, ReadingsDoNotChangeWithinAFrame) {
  engine.Frame();
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  InputSimulator::PressKey(KeyCode::A);  // arrives mid-frame: visible from the next one
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  engine.Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
}

TEST_F(InputTest, FramesNobodyReadStillKeepTheirOwnPressesAndReleases) {
  InputSimulator::PressKey(KeyCode::Z);
  engine.Frame();  // unread: the press belonged to this frame
  engine.Frame();
  EXPECT_EQ(Read(KeyCode::Z), (KeyReading{false, true, false}));
  InputSimulator::ReleaseKey(KeyCode::Z);
  // The release belongs to the first of these frames, which nobody reads; by the second its up
  // edge must be gone.
  engine.RunFrames(2);
  EXPECT_EQ(Read(KeyCode::Z), (KeyReading{false, false, false}));
}

// Stands in for the window layer: pumps one key press at the start of a chosen frame.
struct PumpingPresenter : FramePresenter {
  int pressAtFrame = 0;
  void PollInput() override {
    // Feeds the frame that is just starting, unlike the simulator, whose events wait for the next
    // one. The frame number decides when: with pressAtFrame at 2, the first frame passes without a
    // press.
    if (Time::frameCount() == pressAtFrame) Input::feedThisFrame().PushKey(KeyCode::Escape, true);
  }
};

TEST_F(InputTest, WindowEventsPumpedAtFrameStartShowInThatFrame) {
  PumpingPresenter presenter;
  engine.SetPresenter(&presenter);
  presenter.pressAtFrame = 2;
  engine.Frame();
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  engine.Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  // The presenter is a local and the engine belongs to the fixture, so the engine must drop the
  // pointer before this test returns.
  engine.SetPresenter(nullptr);
}

TEST_F(InputTest, RepeatedPressOfAHeldKeyIsNotANewPress) {
  InputSimulator::PressKey(KeyCode::W);
  engine.Frame();
  InputSimulator::PressKey(KeyCode::W);
  engine.Frame();
  // Only a change from released to held counts as a press, so the down edge does not appear again.
  EXPECT_EQ(Read(KeyCode::W), (KeyReading{false, true, false}));
}

struct AxisCase {
  std::vector<KeyCode> held;
  float horizontal, vertical;
};

// Arrows and letters feed the same axis. Two keys for one direction still give 1, not 2, as the
// last case shows with LeftArrow and A.
TEST_F(InputTest, RawAxesFollowArrowsAndWasd) {
  const std::vector<AxisCase> cases = {
      {{}, 0, 0},
      {{KeyCode::LeftArrow}, -1, 0},
      {{KeyCode::D}, 1, 0},
      {{KeyCode::UpArrow}, 0, 1},
      {{KeyCode::S}, 0, -1},
      {{KeyCode::A, KeyCode::RightArrow}, 0, 0},  // opposite keys cancel
      {{KeyCode::LeftArrow, KeyCode::A, KeyCode::W}, -1, 1},
  };
  for (const AxisCase& c : cases) {
    for (KeyCode key : c.held) InputSimulator::PressKey(key);
    engine.Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
    // The release takes effect in the frame that follows, so the next case starts with no key
    // held.
    InputSimulator::ReleaseAll();
    engine.Frame();
  }
}

TEST_F(InputTest, SmoothedAxisRampsTowardsTheKeysAndFallsBack) {
  // Ramps at 3 units per second: 1/60 s frames move it by 0.05.
  InputSimulator::PressKey(KeyCode::RightArrow);
  engine.Frame();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.05f, 1e-4f);
  engine.RunFrames(30);
  // 30 more frames at 0.05 would reach 1.55; the ramp stops at exactly 1.
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  InputSimulator::ReleaseKey(KeyCode::RightArrow);
  engine.Frame();
  // One frame of falling back: 1 - 0.05.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.95f, 1e-4f);
  // Reversing snaps through zero instead of gliding back across it.
  InputSimulator::PressKey(KeyCode::LeftArrow);
  engine.Frame();
  // The axis stood at 0.95. It drops to 0 and then moves one step, giving -0.05 rather than 0.90.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-4f);
}

TEST_F(InputTest, UnknownAxisReadsZero) {
  engine.Frame();
  EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
  EXPECT_EQ(Input::GetAxisRaw("Jump"), 0.0f);
}

TEST_F(InputTest, MouseIsTouchZeroWhileItsPrimaryButtonIsHeld) {
  InputSimulator::MoveMouse({10, 20});
  engine.Frame();
  EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
  // Moving the mouse without a button is no touch.
  EXPECT_EQ(Input::touchCount(), 0);

  InputSimulator::PressMouse({30, 40});
  engine.Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse0));

  InputSimulator::MoveMouse({35, 40});
  engine.Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The movement since the previous frame: (35,40) - (30,40).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));

  engine.Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  InputSimulator::ReleaseMouse({35, 40});
  engine.Frame();
  // The touch stays listed for the frame in which it ends, so its last phase can be read, and is
  // gone in the next.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  engine.Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, SecondaryMouseButtonsAreNoTouch) {
  InputSimulator::PressMouse({1, 1}, 1);
  engine.Frame();
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FingersAreTrackedSeparatelyAndIdZeroIsRefused) {
  InputSimulator::BeginTouch(1, {5, 5});
  InputSimulator::BeginTouch(2, {50, 50});
  // Id 0 belongs to the mouse, so a finger may not use it; only the other two are counted.
  InputSimulator::BeginTouch(0, {9, 9});
  engine.Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  InputSimulator::EndTouch(1, {6, 6});
  engine.Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
  engine.Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  // Finger 1 has been dropped, so finger 2 moves from index 0's neighbour to index 0. Code that
  // follows a finger must use its id and not its index.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
  // An index past the end returns a touch with id -1.
  EXPECT_EQ(Input::GetTouch(5).fingerId, -1);
}

TEST_F(InputTest, PointerEventsKeepAPressAndReleaseWithinOneFrame) {
  // Puts the pointer in place a frame earlier, so the click below produces just Down and Up.
  InputSimulator::MoveMouse({3, 4});
  engine.Frame();
  InputSimulator::PressMouse({3, 4});
  InputSimulator::ReleaseMouse({3, 4});
  engine.Frame();
  const std::vector<PointerEvent>& events = Input::pointerEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, PointerEvent::Kind::Down);
  EXPECT_EQ(events[1].kind, PointerEvent::Kind::Up);
  engine.Frame();
  EXPECT_TRUE(Input::pointerEvents().empty());
}

TEST_F(InputTest, TextTypedDuringAFrameIsItsInputString) {
  InputSimulator::TypeText("ab");
  // A two-byte UTF-8 character followed by a backspace. Both come through as typed, joined to the
  // earlier text in order.
  InputSimulator::TypeText("\xC3\xA9\b");
  engine.Frame();
  EXPECT_EQ(Input::inputString(), "ab\xC3\xA9\b");
  engine.Frame();
  EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, LosingFocusReleasesKeysAndCancelsPointers) {
  InputSimulator::PressKey(KeyCode::LeftShift);
  InputSimulator::BeginTouch(3, {1, 1});
  engine.Frame();
  // Stands for the loss of focus: keys get an ordinary release, while the touch is cancelled, so
  // it is not taken for a finished tap.
  InputSimulator::ReleaseAll();
  engine.Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST(KeyCodeNames, ParseScriptNamesIgnoringCaseAndRoundTrip) {
  for (int i = 1; i < kKeyCodeCount; ++i) {
    const auto key = static_cast<KeyCode>(i);
    // Fails for a code without a name and for two codes that share one.
    EXPECT_EQ(KeyCodeFromName(KeyCodeName(key)), key) << KeyCodeName(key);
  }
  EXPECT_EQ(KeyCodeFromName("space"), KeyCode::Space);
  // An accepted second name for Return; likewise a bare digit means the key in the number row.
  EXPECT_EQ(KeyCodeFromName("ENTER"), KeyCode::Return);
  EXPECT_EQ(KeyCodeFromName("7"), KeyCode::Alpha7);
  EXPECT_EQ(KeyCodeFromName("None"), std::nullopt);
  EXPECT_EQ(KeyCodeFromName("Spacebar"), std::nullopt);
  // A value outside the enum gives an empty name.
  EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(999)), "");
}

}  // namespace

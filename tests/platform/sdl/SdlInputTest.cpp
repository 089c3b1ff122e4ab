/*
 * Feeds hand-made SDL events to SdlInput and checks what Input then reports: keys, typed text,
 * mouse and finger touches, and the key map. The fixture is itself the engine's presenter: Key,
 * MouseButton and Finger only queue events, and the next engine.Frame reaches PollInput, which
 * passes them on in order and empties the queue. Input and Screen are global, so the fixture
 * resets the input around each test and sets the screen size that finger positions are scaled by.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/sdl/SdlInput.h"

namespace {

// Plays SDL events into the input at the start of the next frame, as the presenter's pump does.
struct SdlInputTest : ::testing::Test, FramePresenter {
  Engine engine;
  SdlInput input{nullptr, nullptr};
  std::vector<SDL_Event> pending;

  SdlInputTest() {
    Input::Reset();
    Screen::SetSize(1000, 500);
    engine.SetPresenter(this);
  }
  ~SdlInputTest() override {
    // The engine points at this fixture, so it is detached before the members go; the reset keeps
    // a held key from leaking into the next test.
    engine.SetPresenter(nullptr);
    Input::Reset();
  }
  void PollInput() override {
    for (const SDL_Event& e : pending) input.Handle(e);
    pending.clear();
  }

  void Key(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.type = e.type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    pending.push_back(e);
  }
  void MouseButton(bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    pending.push_back(e);
  }
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    pending.push_back(e);
  }
};

TEST_F(SdlInputTest, KeysArriveInTheFramePumpedAndRepeatsAreNoNewPress) {
  Key(SDLK_a, true);
  engine.Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  Key(SDLK_a, true, true);
  engine.Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
  Key(SDLK_a, false);
  engine.Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
}

TEST_F(SdlInputTest, EditingKeysRepeatInTheTextStream) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "ok", sizeof(text.text.text));
  pending.push_back(text);
  Key(SDLK_BACKSPACE, true);
  Key(SDLK_BACKSPACE, true, true);
  Key(SDLK_RETURN, true);
  engine.Frame();
  // The repeated key-down adds the second backspace, and Return arrives as a newline.
  EXPECT_EQ(Input::inputString(), "ok\b\b\n");
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
}

TEST_F(SdlInputTest, TheMouseIsPointerZeroAndItsTouchCopiesAreDropped) {
  MouseButton(true, 10, 20);
  // SDL gives this id to mouse events it makes up from touches; accepting them would count a
  // finger twice.
  MouseButton(true, 50, 60, SDL_TOUCH_MOUSEID);
  engine.Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 20));
}

TEST_F(SdlInputTest, FingersGetSmallIdsAndScreenPixelPositions) {
  Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f);
  Finger(SDL_FINGERDOWN, 42, 0.1f, 0.2f);
  engine.Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  // Ids follow the order of arrival and start at 1, because 0 is the mouse.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  // SDL gives finger positions as fractions of the window: 0.5 * 1000 = 500 and 0.5 * 500 = 250.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(500, 250));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f);
  engine.Frame();
  engine.Frame();
  Finger(SDL_FINGERDOWN, 7, 0.0f, 0.0f);  // reuses the freed id
  engine.Frame();
  // Finger 42 is still down at index 0, so the newcomer is at index 1 although its id is the
  // smaller one.
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
}

TEST(SdlInputKeys, MapLettersDigitsAndNamedKeys) {
  EXPECT_EQ(SdlInput::KeyFromSdl(SDLK_z), KeyCode::Z);
  EXPECT_EQ(SdlInput::KeyFromSdl(SDLK_7), KeyCode::Alpha7);
  EXPECT_EQ(SdlInput::KeyFromSdl(SDLK_LEFT), KeyCode::LeftArrow);
  EXPECT_EQ(SdlInput::KeyFromSdl(SDLK_ESCAPE), KeyCode::Escape);
  EXPECT_EQ(SdlInput::KeyFromSdl(SDLK_CAPSLOCK), KeyCode::None);
}

}  // namespace

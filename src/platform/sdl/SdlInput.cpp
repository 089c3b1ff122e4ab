/*
 * Translates SDL events into calls on the InputState that Input::feedThisFrame returns. AttachTo
 * registers a listener that passes each event to Handle, which sends it on by type to the key,
 * finger and window handlers, and then runs ApplyCursor. Mouse positions are scaled by ToPixels
 * and finger positions by Screen's size, which HandleWindow takes from the renderer's output.
 * Between events the class remembers only which pointer id each finger has and which cursor
 * settings were last applied.
 */
#include "platform/sdl/SdlInput.h"

#include <array>
#include <utility>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/sdl/SdlPresenter.h"

namespace {

struct KeyMapping {
  SDL_Keycode sdl;
  KeyCode key;
};

// Letters and digits are missing because KeyFromSdl computes them. The array size must follow the
// rows: too many rows do not compile, while too few leave zero-filled entries at the end. Several
// SDL keys may share one KeyCode, as the keypad arrows do.
constexpr std::array<KeyMapping, 49> kNamedKeys = {{
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_RETURN, KeyCode::Return},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_TAB, KeyCode::Tab},
    {SDLK_DELETE, KeyCode::Delete},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_F1, KeyCode::F1},
    {SDLK_F2, KeyCode::F2},
    {SDLK_F3, KeyCode::F3},
    {SDLK_F4, KeyCode::F4},
    {SDLK_F5, KeyCode::F5},
    {SDLK_F6, KeyCode::F6},
    {SDLK_F7, KeyCode::F7},
    {SDLK_F8, KeyCode::F8},
    {SDLK_F9, KeyCode::F9},
    {SDLK_F10, KeyCode::F10},
    {SDLK_F11, KeyCode::F11},
    {SDLK_F12, KeyCode::F12},
    {SDLK_MINUS, KeyCode::Minus},
    {SDLK_EQUALS, KeyCode::Equals},
    {SDLK_COMMA, KeyCode::Comma},
    {SDLK_PERIOD, KeyCode::Period},
    {SDLK_SLASH, KeyCode::Slash},
    {SDLK_SEMICOLON, KeyCode::Semicolon},
    {SDLK_QUOTE, KeyCode::Quote},
    {SDLK_LEFTBRACKET, KeyCode::LeftBracket},
    {SDLK_RIGHTBRACKET, KeyCode::RightBracket},
    {SDLK_BACKSLASH, KeyCode::Backslash},
    {SDLK_BACKQUOTE, KeyCode::BackQuote},
    // The keypad's arrows, for keyboards without separate ones.
    {SDLK_KP_4, KeyCode::LeftArrow},
    {SDLK_KP_6, KeyCode::RightArrow},
    {SDLK_KP_8, KeyCode::UpArrow},
    {SDLK_KP_2, KeyCode::DownArrow},
}};

// The -1 for other buttons makes Handle drop the event.
int MouseButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

SdlInput::SdlInput(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

std::unique_ptr<SdlInput> SdlInput::AttachTo(SdlPresenter& presenter) {
  auto input = std::make_unique<SdlInput>(presenter.window(), presenter.renderer());
  SdlInput* raw = input.get();
  // SDL sends SDL_TEXTINPUT only while text input is active.
  if (presenter.window() != nullptr) SDL_StartTextInput();
  // The listener captures a plain pointer and owns nothing, so an event pumped after the returned
  // object is gone would reach freed memory. ApplyCursor runs after each event, so a cursor change
  // made by game code reaches the window with the next event.
  presenter.AddEventListener([raw](const SDL_Event& event) {
    raw->Handle(event);
    raw->ApplyCursor();
  });
  return input;
}

KeyCode SdlInput::KeyFromSdl(SDL_Keycode key) {
  // SDL's codes for letters and digits are their ASCII values, so the distance from the first one
  // carries over: SDLK_c lies 2 past SDLK_a and gives KeyCode::A + 2. This needs the letters and
  // the digits in KeyCode to be consecutive too.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  }
  for (const KeyMapping& m : kNamedKeys) {
    if (m.sdl == key) return m.key;
  }
  return KeyCode::None;
}

// Multiplies by the ratio of output size to window size: with an 800 wide window and a 1600 wide
// output, x 100 becomes 200. The scale stays 1 when there is no window or renderer, when the size
// query fails, or when a window side is 0, which would otherwise be divided by.
Vector2 SdlInput::ToPixels(int x, int y) const {
  Vector2 scale(1.0f);
  int ww = 0, wh = 0, pw = 0, ph = 0;
  if (window_ != nullptr && renderer_ != nullptr) {
    SDL_GetWindowSize(window_, &ww, &wh);
    if (SDL_GetRendererOutputSize(renderer_, &pw, &ph) == 0 && ww > 0 && wh > 0) {
      scale = {static_cast<float>(pw) / static_cast<float>(ww), static_cast<float>(ph) / static_cast<float>(wh)};
    }
  }
  return Vector2(static_cast<float>(x), static_cast<float>(y)) * scale;
}

void SdlInput::Handle(const SDL_Event& event) {
  InputState& input = Input::feedThisFrame();
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); return;
    case SDL_TEXTINPUT: input.PushText(event.text.text); return;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      input.PushMouseMove(ToPixels(event.motion.x, event.motion.y));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = MouseButtonIndex(event.button.button);
      if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) return;
      input.PushMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN, ToPixels(event.button.x, event.button.y));
      return;
    }
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      input.PushScroll({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger, event.type); return;
    case SDL_WINDOWEVENT: HandleWindow(event.window); return;
    default: return;
  }
}

void SdlInput::HandleKey(const SDL_KeyboardEvent& key) {
  InputState& input = Input::feedThisFrame();
  const bool down = key.type == SDL_KEYDOWN;
  // Editing keys repeat while held, as text editing expects; game keys see one press.
  if (down && key.keysym.sym == SDLK_BACKSPACE) input.PushText("\b");
  if (down && !key.repeat && (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER)) input.PushText("\n");
  // Stands after the text pushes, so repeats can still feed the text stream but never reach
  // PushKey.
  if (key.repeat) return;
  const KeyCode code = KeyFromSdl(key.keysym.sym);
  if (code != KeyCode::None) input.PushKey(code, down);
}

// Returns the finger's pointer id, or -1 for an unknown finger when `allocate` is false. Counting
// starts at 1 because the mouse is pointer 0; with 1 and 3 in use, a new finger gets 2.
int SdlInput::FingerPointer(SDL_FingerID finger, bool allocate) {
  if (const auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  if (!allocate) return -1;
  auto inUse = [this](int id) {
    for (const auto& entry : fingers_) {
      if (entry.second == id) return true;
    }
    return false;
  };
  int id = 1;  // the lowest free pointer id, so ids stay small however many touches come and go
  while (inUse(id)) ++id;
  fingers_[finger] = id;
  return id;
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
  // Only a finger going down may claim an id. Motion or lifting of a finger that is no longer in
  // the map, for example after focus loss cleared it, gives -1 and is ignored.
  const int pointer = FingerPointer(finger.fingerId, type == SDL_FINGERDOWN);
  if (pointer < 0) return;
  // Finger positions are fractions of the window.
  const Vector2 position(finger.x * static_cast<float>(Screen::width()),
                         finger.y * static_cast<float>(Screen::height()));
  const TouchPhase phase = type == SDL_FINGERDOWN ? TouchPhase::Began
                           : type == SDL_FINGERUP ? TouchPhase::Ended
                                                  : TouchPhase::Moved;
  Input::feedThisFrame().PushTouch(pointer, phase, position);
  // Erased only after the push, so the Ended phase still carries the finger's id; from here on
  // another finger can take it.
  if (type == SDL_FINGERUP) fingers_.erase(finger.fingerId);
}

void SdlInput::HandleWindow(const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      // The event carries the window's size, which is used as it stands only when there is no
      // renderer to ask for its pixels.
      int w = window.data1, h = window.data2;
      if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &w, &h);
      Screen::SetSize(w, h);
      return;
    }
    case SDL_WINDOWEVENT_FOCUS_LOST:
      fingers_.clear();
      Input::feedThisFrame().PushFocusLost();
      return;
    default: return;
  }
}

void SdlInput::ApplyCursor() {
  const CursorLockMode lock = Cursor::lockState();
  const bool visible = Cursor::visible();
  // The window is touched only on a change. The initial None and visible match how SDL starts, so
  // nothing is sent until some code asks for another cursor.
  if (lock == appliedLock_ && visible == appliedVisible_) return;
  appliedLock_ = lock;
  appliedVisible_ = visible;
  if (window_ == nullptr) return;
  // Both modes are set on each change, so moving from Locked to Confined also switches relative
  // mode off. A locked cursor is hidden even when Cursor::visible is true.
  SDL_SetRelativeMouseMode(lock == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
  SDL_SetWindowGrab(window_, lock == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
  SDL_ShowCursor(visible && lock != CursorLockMode::Locked ? SDL_ENABLE : SDL_DISABLE);
}

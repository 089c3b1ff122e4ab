#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include <SDL.h>

#include "platform/core/Math.h"
#include "platform/input/Cursor.h"
#include "platform/input/KeyCode.h"

class SdlPresenter;

// Turns SDL events into Input for the frame being pumped (call Handle from
// FramePresenter::PollInput): keys (presses without auto-repeat; held Backspace still repeats
// as '\b' in the text stream, Return types '\n'), the mouse as pointer 0 (SDL's copies of
// touches as mouse events are dropped, the fingers arrive as themselves), fingers as pointers
// 1 and up, text input, wheel, window resizes (Screen) and focus loss (everything released).
// Window coordinates are scaled to the renderer's pixels, which differ on high-density screens.
class SdlInput {
public:
  // Either may be null (no window: no scaling, no cursor to manage).
  SdlInput(SDL_Window* window, SDL_Renderer* renderer);

  // Creates one fed by the presenter's event pump; keep it alive as long as the presenter.
  static std::unique_ptr<SdlInput> AttachTo(SdlPresenter& presenter);

  void Handle(const SDL_Event& event);
  // Applies Cursor's lock mode and visibility to the window when they changed.
  void ApplyCursor();

  static KeyCode KeyFromSdl(SDL_Keycode key);

private:
  Vector2 ToPixels(int windowX, int windowY) const;
  int FingerPointer(SDL_FingerID finger, bool allocate);
  void HandleKey(const SDL_KeyboardEvent& key);
  void HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type);
  void HandleWindow(const SDL_WindowEvent& window);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::map<SDL_FingerID, int> fingers_;
  CursorLockMode appliedLock_ = CursorLockMode::None;
  bool appliedVisible_ = true;
};

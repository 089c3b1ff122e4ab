#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/InputState.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

// The game's view of its input, frame by frame. Each engine owns its input (Engine::input()), so
// a new engine starts from nothing. Every reading first brings that InputState up to the current
// engine frame (Time::frameCount()), applying whatever the window layer or InputSimulator queued
// since, so all components of one frame read the same thing and nothing has to remember to
// advance it.
//
// GetAxisRaw is -1, 0 or 1 straight from the keys (arrows or WASD); GetAxis is the smoothed
// value, ramping at 3 units per second towards the keys and back to 0 (see VirtualAxis).
class Input {
public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);

  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  static Vector2 mouseScrollDelta();

  static int touchCount();
  // The touch at `index` (0..touchCount()-1); outside that range a default touch with id -1.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  static const std::vector<PointerEvent>& pointerEvents();

  static const std::string& inputString();

  // Where events are pushed; feeding only queues. feed() is for events that show from the next
  // frame on (InputSimulator, scripts); feedThisFrame() is for the window layer, which pumps
  // its events at the start of the frame that should see them (FramePresenter::PollInput).
  static InputState& feed();
  static InputState& feedThisFrame();
  // Drops everything queued and held (a new engine or test starts from nothing).
  static void Reset();

private:
  static const InputState& Current();
};

#pragma once

#include <string_view>

#include "platform/core/Math.h"
#include "platform/input/KeyCode.h"

// Drives Input without a window, for tests and the automation runner. Everything is queued
// and shows from the next frame the engine runs, exactly as if a device had sent it:
//   InputSimulator::PressKey(KeyCode::Space); engine.Frame();   // GetKeyDown(Space) is true
//   engine.Frame();                                               // GetKey only
//   InputSimulator::ReleaseKey(KeyCode::Space); engine.Frame();  // GetKeyUp
class InputSimulator {
public:
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  // Press and release within the next frame: down and up both read true in it.
  static void TapKey(KeyCode key);

  // The mouse is pointer 0: moves are hovers unless the primary button is held.
  static void MoveMouse(Vector2 position);
  static void PressMouse(Vector2 position, int button = 0);
  static void ReleaseMouse(Vector2 position, int button = 0);

  // Fingers use ids from 1.
  static void BeginTouch(int fingerId, Vector2 position);
  static void MoveTouch(int fingerId, Vector2 position);
  static void EndTouch(int fingerId, Vector2 position);

  // Text as typed on a keyboard; '\b' deletes before the caret and '\n' submits.
  static void TypeText(std::string_view utf8);
  static void Scroll(Vector2 delta);
  // Releases every held key and pointer, as when the window loses focus.
  static void ReleaseAll();
};

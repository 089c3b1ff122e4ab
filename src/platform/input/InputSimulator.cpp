/*
 * Hands scripted key, mouse, touch, text and scroll actions to the queue behind Input::feed(), one
 * Push call per event. Nothing is applied here, so the order of calls is the order in which the
 * events later take effect.
 */
#include "platform/input/InputSimulator.h"

#include "platform/input/Input.h"

void InputSimulator::PressKey(KeyCode key) { Input::feed().PushKey(key, true); }
void InputSimulator::ReleaseKey(KeyCode key) { Input::feed().PushKey(key, false); }

// The press has to be queued first: a release of a key that is not held is ignored, so the reverse
// order would leave the key held.
void InputSimulator::TapKey(KeyCode key) {
  PressKey(key);
  ReleaseKey(key);
}

void InputSimulator::MoveMouse(Vector2 position) { Input::feed().PushMouseMove(position); }
void InputSimulator::PressMouse(Vector2 position, int button) { Input::feed().PushMouseButton(button, true, position); }
void InputSimulator::ReleaseMouse(Vector2 position, int button) {
  Input::feed().PushMouseButton(button, false, position);
}

void InputSimulator::BeginTouch(int fingerId, Vector2 position) {
  Input::feed().PushTouch(fingerId, TouchPhase::Began, position);
}
void InputSimulator::MoveTouch(int fingerId, Vector2 position) {
  Input::feed().PushTouch(fingerId, TouchPhase::Moved, position);
}
void InputSimulator::EndTouch(int fingerId, Vector2 position) {
  Input::feed().PushTouch(fingerId, TouchPhase::Ended, position);
}

void InputSimulator::TypeText(std::string_view utf8) { Input::feed().PushText(utf8); }
void InputSimulator::Scroll(Vector2 delta) { Input::feed().PushScroll(delta); }
void InputSimulator::ReleaseAll() { Input::feed().PushFocusLost(); }

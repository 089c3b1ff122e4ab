#pragma once

#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/input/VirtualAxis.h"

// Everything the game can read about its input during one frame, and the queue of device
// events it is built from. The window layer (or a test, through InputSimulator) pushes events
// as they arrive; BeginFrame applies them in arrival order, so what a frame reads never
// changes while it runs. Each event is meant for a frame (set by SetArrivalFrame before
// pushing); BeginFrame(N) first settles events of earlier frames nobody read, then applies N's:
//   - a key is "down" in the frame its press was applied and "up" in the frame its release
//     was; a press and release applied in the same frame report both, and GetKey false;
//   - the primary mouse button is pointer 0 and shows as touch 0 while it is held;
//   - inputString holds the text typed during the frame (UTF-8; a backspace is '\b' and
//     Return is '\n').
class InputState {
public:
  InputState();

  // --- feeding: queued until BeginFrame of the arrival frame ---
  // The frame the following pushes belong to; frames already begun are moved to the next one.
  void SetArrivalFrame(int frame);
  void PushKey(KeyCode key, bool down);
  void PushMouseMove(Vector2 position);
  void PushMouseButton(int button, bool down, Vector2 position);  // buttons 0..2
  // A finger: Began, Moved, Ended or Canceled. fingerId 0 belongs to the mouse and is refused.
  void PushTouch(int fingerId, TouchPhase phase, Vector2 position);
  void PushText(std::string_view utf8);
  void PushScroll(Vector2 delta);
  // The window lost focus: every held key is released and every pointer cancelled.
  void PushFocusLost();
  // Forgets the queue and everything held (a fresh start for a new engine or test).
  void Reset();

  // Starts frame `frame`: applies the queued events meant for it (and settles older ones);
  // dt is the game time since the previous BeginFrame, which paces the smoothed axes.
  void BeginFrame(int frame, float dt);

  // --- reading ---
  bool GetKey(KeyCode key) const { return held_.test(Index(key)); }
  bool GetKeyDown(KeyCode key) const { return down_.test(Index(key)); }
  bool GetKeyUp(KeyCode key) const { return up_.test(Index(key)); }
  bool anyKey() const { return held_.any(); }
  bool anyKeyDown() const { return down_.any(); }
  // "Horizontal" or "Vertical"; an unknown name logs an error and reads 0.
  float GetAxis(std::string_view name) const;
  float GetAxisRaw(std::string_view name) const;

  Vector2 mousePosition() const { return mousePosition_; }
  Vector2 mouseScrollDelta() const { return scroll_; }
  const std::vector<Touch>& touches() const { return touches_; }
  const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }
  const std::string& inputString() const { return text_; }

private:
  struct KeyEvent {
    KeyCode key;
    bool down;
  };
  struct MouseMoveEvent {
    Vector2 position;
  };
  struct MouseButtonEvent {
    int button;
    bool down;
    Vector2 position;
  };
  struct TouchEvent {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
  };
  struct TextEvent {
    std::string text;
  };
  struct ScrollEvent {
    Vector2 delta;
  };
  struct FocusLostEvent {};
  using Event =
      std::variant<KeyEvent, MouseMoveEvent, MouseButtonEvent, TouchEvent, TextEvent, ScrollEvent, FocusLostEvent>;

  static size_t Index(KeyCode key);
  void Apply(const KeyEvent& e);
  void Apply(const MouseMoveEvent& e);
  void Apply(const MouseButtonEvent& e);
  void Apply(const TouchEvent& e);
  void Apply(const TextEvent& e) { text_ += e.text; }
  void Apply(const ScrollEvent& e) { scroll_ += e.delta; }
  void Apply(const FocusLostEvent& e);
  void StartNewFrameView();
  Touch* FindTouch(int fingerId);
  void PointerTransition(int fingerId, TouchPhase phase, Vector2 position);
  const VirtualAxis* FindAxis(std::string_view name) const;

  struct QueuedEvent {
    int frame;
    Event event;
  };
  void Push(Event event);
  void ApplyQueued(int upToFrame);

  std::vector<QueuedEvent> queue_;
  int arrivalFrame_ = 0;
  int begunFrame_ = -1;
  std::bitset<kKeyCodeCount> held_, down_, up_;
  std::vector<Touch> touches_;
  std::vector<PointerEvent> pointerEvents_;
  std::string text_;
  Vector2 mousePosition_{0.0f};
  Vector2 scroll_{0.0f};
  std::array<VirtualAxis, 2> axes_;
};

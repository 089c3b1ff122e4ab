/*
 * Turns queued device events into the input picture that stays fixed for one frame. The Push
 * methods stamp each event with a frame number, and BeginFrame clears the per-frame data, applies
 * the due events in queue order and then updates the axes from the held keys. Held keys, live
 * touches and the mouse position carry over between frames, while key edges, text, scroll and
 * pointer events last for one.
 */
#include "platform/input/InputState.h"

#include <algorithm>
#include <string>

#include "platform/log/Debug.h"

namespace {

std::array<VirtualAxis, 2> DefaultAxes() {
  VirtualAxis horizontal;
  horizontal.name = "Horizontal";
  horizontal.negative = KeyCode::LeftArrow;
  horizontal.positive = KeyCode::RightArrow;
  horizontal.altNegative = KeyCode::A;
  horizontal.altPositive = KeyCode::D;
  VirtualAxis vertical;
  vertical.name = "Vertical";
  vertical.negative = KeyCode::DownArrow;
  vertical.positive = KeyCode::UpArrow;
  vertical.altNegative = KeyCode::S;
  vertical.altPositive = KeyCode::W;
  return {horizontal, vertical};
}

}  // namespace

InputState::InputState() : axes_(DefaultAxes()) {}

// None and values outside the enum share slot 0. No event sets that bit, so reading such a key
// gives false instead of going out of the bitset's range.
size_t InputState::Index(KeyCode key) {
  const int index = static_cast<int>(key);
  return index > 0 && index < kKeyCodeCount ? static_cast<size_t>(index) : 0;
}

void InputState::PushKey(KeyCode key, bool down) {
  if (Index(key) == 0) return;
  Push(KeyEvent{key, down});
}

void InputState::PushMouseMove(Vector2 position) { Push(MouseMoveEvent{position}); }

void InputState::PushMouseButton(int button, bool down, Vector2 position) {
  if (button < 0 || button > 2) return;
  Push(MouseButtonEvent{button, down, position});
}

void InputState::PushTouch(int fingerId, TouchPhase phase, Vector2 position) {
  if (fingerId == kMousePointerId) {
    Debug::LogError("Touch id 0 is the mouse pointer; finger touches use ids from 1.");
    return;
  }
  if (phase == TouchPhase::Stationary) return;  // nothing happened
  Push(TouchEvent{fingerId, phase, position});
}

void InputState::PushText(std::string_view utf8) {
  if (!utf8.empty()) Push(TextEvent{std::string(utf8)});
}

void InputState::PushScroll(Vector2 delta) { Push(ScrollEvent{delta}); }

void InputState::PushFocusLost() { Push(FocusLostEvent{}); }

// Also returns the frame counters to their starting values, so numbering can begin again at frame
// 0.
void InputState::Reset() { *this = InputState(); }

// With frame 5 begun, asking for frame 3 gives 6, because what frame 5 reads is already settled.
void InputState::SetArrivalFrame(int frame) { arrivalFrame_ = std::max(frame, begunFrame_ + 1); }

void InputState::Push(Event event) { queue_.push_back({std::max(arrivalFrame_, begunFrame_ + 1), std::move(event)}); }

void InputState::BeginFrame(int frame, float dt) {
  if (std::any_of(queue_.begin(), queue_.end(), [frame](const QueuedEvent& q) { return q.frame < frame; })) {
    // Frames that passed unread: their presses and releases still change what is held.
    StartNewFrameView();
    ApplyQueued(frame - 1);
  }
  // Clears the edges, text and scroll of the older frames: a key pressed for frame 3 and first
  // seen by BeginFrame(5) reads true from GetKey but false from GetKeyDown.
  StartNewFrameView();
  ApplyQueued(frame);
  begunFrame_ = frame;
  // Pushes without a new SetArrivalFrame go to the next frame; a later arrival frame already set
  // is kept.
  arrivalFrame_ = std::max(arrivalFrame_, frame + 1);
  // Runs after the events are applied, so the axes follow this frame's held keys. A key tapped
  // within one frame is no longer held here and does not move its axis.
  for (VirtualAxis& axis : axes_) axis.Update([this](KeyCode key) { return GetKey(key); }, dt);
}

void InputState::ApplyQueued(int upToFrame) {
  // Applying never pushes (no callbacks run here), so the queue can be walked in place.
  for (const QueuedEvent& q : queue_) {
    if (q.frame <= upToFrame) std::visit([this](const auto& e) { Apply(e); }, q.event);
  }
  // Events meant for later frames stay queued in their original order.
  std::erase_if(queue_, [upToFrame](const QueuedEvent& q) { return q.frame <= upToFrame; });
}

void InputState::StartNewFrameView() {
  down_.reset();
  up_.reset();
  text_.clear();
  scroll_ = Vector2(0.0f);
  pointerEvents_.clear();
  // A finished touch stays readable for the frame it ended in and is dropped at the start of the
  // next. The others count as stationary until a move arrives.
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2(0.0f);
  }
}

// Only a change of the held state sets an edge, so a repeated press does not raise GetKeyDown
// again.
void InputState::Apply(const KeyEvent& e) {
  const size_t i = Index(e.key);
  if (e.down && !held_.test(i)) {
    held_.set(i);
    down_.set(i);
  } else if (!e.down && held_.test(i)) {
    held_.reset(i);
    up_.set(i);
  }
}

void InputState::Apply(const MouseMoveEvent& e) {
  mousePosition_ = e.position;
  if (FindTouch(kMousePointerId) != nullptr) {
    PointerTransition(kMousePointerId, TouchPhase::Moved, e.position);
  } else {
    // Hovering: no touch, but routing still needs to know where the pointer went.
    pointerEvents_.push_back({PointerEvent::Kind::Move, kMousePointerId, e.position});
  }
}

void InputState::Apply(const MouseButtonEvent& e) {
  // Moves the pointer first, so that routing sees it arrive before the button changes there.
  if (e.position != mousePosition_) Apply(MouseMoveEvent{e.position});
  // Read before the key event below overwrites it; a repeated press or a stray release then causes
  // no pointer transition.
  const bool wasHeld = GetKey(MouseButtonKey(e.button));
  Apply(KeyEvent{MouseButtonKey(e.button), e.down});
  if (e.button == 0 && wasHeld != e.down) {
    PointerTransition(kMousePointerId, e.down ? TouchPhase::Began : TouchPhase::Ended, e.position);
  }
}

void InputState::Apply(const TouchEvent& e) { PointerTransition(e.fingerId, e.phase, e.position); }

void InputState::Apply(const FocusLostEvent&) {
  // Mouse0 is released here as a plain key, which leaves touch 0 live, so the loop below reports
  // it as Canceled and not as Ended.
  for (int i = 1; i < kKeyCodeCount; ++i) Apply(KeyEvent{static_cast<KeyCode>(i), false});
  for (const Touch& t : std::vector<Touch>(touches_)) {
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
      PointerTransition(t.fingerId, TouchPhase::Canceled, t.position);
    }
  }
}

// Finished touches are skipped, so a finger that lifts and lands again within one frame gets a
// second entry with the same id. The pointer is valid only until touches_ next changes size.
Touch* InputState::FindTouch(int fingerId) {
  for (Touch& t : touches_) {
    if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
  }
  return nullptr;
}

void InputState::PointerTransition(int fingerId, TouchPhase phase, Vector2 position) {
  Touch* touch = FindTouch(fingerId);
  switch (phase) {
    case TouchPhase::Began:
      if (touch != nullptr) return;  // already down: a repeated press changes nothing
      touches_.push_back({fingerId, position, Vector2(0.0f), TouchPhase::Began});
      pointerEvents_.push_back({PointerEvent::Kind::Down, fingerId, position});
      return;
    case TouchPhase::Moved:
      if (touch == nullptr) return;
      // Adds up all moves of the frame: from x 10 to 12 and then to 15 gives a delta of 5.
      touch->deltaPosition += position - touch->position;
      touch->position = position;
      // A touch that began this frame keeps Began even if it also moved, otherwise readers of the
      // phase would miss its start.
      if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
      pointerEvents_.push_back({PointerEvent::Kind::Move, fingerId, position});
      return;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      if (touch == nullptr) return;
      touch->deltaPosition += position - touch->position;
      touch->position = position;
      touch->phase = phase;
      pointerEvents_.push_back(
          {phase == TouchPhase::Ended ? PointerEvent::Kind::Up : PointerEvent::Kind::Cancel, fingerId, position});
      return;
    case TouchPhase::Stationary: return;
  }
}

// Names must match exactly, including case. Callers have to handle null, which GetAxis and
// GetAxisRaw turn into 0.
const VirtualAxis* InputState::FindAxis(std::string_view name) const {
  for (const VirtualAxis& axis : axes_) {
    if (axis.name == name) return &axis;
  }
  Debug::LogError("Input axis \"" + std::string(name) +
                  "\" is not set up; the axes are \"Horizontal\" and \"Vertical\".");
  return nullptr;
}

float InputState::GetAxis(std::string_view name) const {
  const VirtualAxis* axis = FindAxis(name);
  return axis != nullptr ? axis->value : 0.0f;
}

float InputState::GetAxisRaw(std::string_view name) const {
  const VirtualAxis* axis = FindAxis(name);
  return axis != nullptr ? axis->raw : 0.0f;
}

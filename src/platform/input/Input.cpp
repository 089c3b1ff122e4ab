/*
 * Routes the static input calls to the running engine's InputChannel, or to a fallback channel
 * when no engine runs. Readings pass through Current, which begins a new input frame on the first
 * reading of an engine frame and returns the same state for the rest of it. Feeding only stamps
 * the arrival frame and hands out the state, without beginning a frame.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"
#include "platform/input/InputChannel.h"
#include "platform/time/Time.h"

namespace {

// The running engine's input; outside an engine (unit tests of plain code) the process's own,
// which no engine ever reads.
InputChannel& Shared() {
  if (Engine* engine = Engine::Current()) return engine->input();
  static InputChannel outsideEngines;
  return outsideEngines;
}

}  // namespace

InputState& Input::feed() {
  // During frame 10 this stamps 11. The stamp is set by the call, so call feed() again in each
  // frame instead of keeping the reference.
  Shared().state.SetArrivalFrame(Time::frameCount() + 1);
  return Shared().state;
}

InputState& Input::feedThisFrame() {
  Shared().state.SetArrivalFrame(Time::frameCount());
  return Shared().state;
}

void Input::Reset() {
  Shared().state.Reset();
  // A negative frame means nothing is latched, so the next reading begins a frame even if this one
  // was already read.
  Shared().latchedFrame = -1;
}

const InputState& Input::Current() {
  InputChannel& shared = Shared();
  if (shared.latchedFrame != Time::frameCount()) {
    const double now = Time::timeAsDouble();
    // A clock that went backwards counts as a first reading too, since the difference would be a
    // negative step.
    const bool first = shared.latchedFrame < 0 || now < shared.latchedTime;
    // Measured from the last latch, so frames in which nothing read input are included: latches at
    // 2.00 and 2.05 seconds give 0.05.
    const float dt = first ? Time::deltaTime() : static_cast<float>(now - shared.latchedTime);
    shared.latchedFrame = Time::frameCount();
    shared.latchedTime = now;
    shared.state.BeginFrame(shared.latchedFrame, dt);
  }
  return shared.state;
}

bool Input::GetKey(KeyCode key) { return Current().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return Current().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return Current().GetKeyUp(key); }
bool Input::anyKey() { return Current().anyKey(); }
bool Input::anyKeyDown() { return Current().anyKeyDown(); }
float Input::GetAxis(std::string_view name) { return Current().GetAxis(name); }
float Input::GetAxisRaw(std::string_view name) { return Current().GetAxisRaw(name); }

bool Input::GetMouseButton(int button) { return GetKey(MouseButtonKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseButtonKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseButtonKey(button)); }
Vector2 Input::mousePosition() { return Current().mousePosition(); }
Vector2 Input::mouseScrollDelta() { return Current().mouseScrollDelta(); }

int Input::touchCount() { return static_cast<int>(Current().touches().size()); }

Touch Input::GetTouch(int index) {
  const std::vector<Touch>& all = Current().touches();
  if (index < 0 || index >= static_cast<int>(all.size())) return Touch{-1};
  return all[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return Current().touches(); }
const std::vector<PointerEvent>& Input::pointerEvents() { return Current().pointerEvents(); }
const std::string& Input::inputString() { return Current().inputString(); }

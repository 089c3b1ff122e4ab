/*
 * Forwards each free tween function to the manager that is current at the moment of the call. The
 * starting functions share one helper that asserts a manager exists, while cancelling and querying
 * treat its absence as nothing to do. No state is kept here, so handles and owners are looked up
 * in the newest manager alone.
 */
#include "platform/tween/Tweens.h"

#include "base/Assert.h"
#include "platform/tween/TweenManager.h"

namespace {

// Starts a tween on the current manager. Without one (no engine running) the caller gets an
// inert descriptor.
template <class Start>
auto StartOnCurrent(Start&& start) -> decltype(start(*TweenManager::Current())) {
  // The decltype above is never evaluated, so dereferencing Current() there is harmless even when
  // it is null.
  TweenManager* manager = TweenManager::Current();
  if (!SLOTS_ASSERT(manager != nullptr, "a tween was started with no tween manager running (no Engine)")) {
    // The braces build whichever TweenDescriptor the passed lambda returns, so one helper serves
    // float, Vector3 and Color.
    return {nullptr, TweenHandle{}};
  }
  return start(*manager);
}

}  // namespace

namespace Tweens {

TweenDescriptor<float> Value(GameObject& owner, float from, float to, float time) {
  // Capturing by reference works because the lambda runs before this function returns and is not
  // stored.
  return StartOnCurrent([&](TweenManager& m) { return m.Value(owner, from, to, time); });
}

TweenDescriptor<Vector3> Value(GameObject& owner, const Vector3& from, const Vector3& to, float time) {
  return StartOnCurrent([&](TweenManager& m) { return m.Value(owner, from, to, time); });
}

TweenDescriptor<Color> Value(GameObject& owner, const Color& from, const Color& to, float time) {
  return StartOnCurrent([&](TweenManager& m) { return m.Value(owner, from, to, time); });
}

TweenDescriptor<Vector3> Move(GameObject& owner, const Vector3& to, float time) {
  return StartOnCurrent([&](TweenManager& m) { return m.Move(owner, to, time); });
}

TweenDescriptor<Vector3> MoveLocal(GameObject& owner, const Vector3& to, float time) {
  return StartOnCurrent([&](TweenManager& m) { return m.MoveLocal(owner, to, time); });
}

TweenDescriptor<Vector3> Scale(GameObject& owner, const Vector3& to, float time) {
  return StartOnCurrent([&](TweenManager& m) { return m.Scale(owner, to, time); });
}

void Cancel(TweenHandle id, bool callOnComplete) {
  if (TweenManager* manager = TweenManager::Current()) manager->Cancel(id, callOnComplete);
}

void Cancel(GameObject& owner, bool callOnComplete) {
  if (TweenManager* manager = TweenManager::Current()) manager->Cancel(owner, callOnComplete);
}

bool IsTweening(TweenHandle id) {
  const TweenManager* manager = TweenManager::Current();
  // The null test must come first: it short-circuits to false.
  return manager != nullptr && manager->IsTweening(id);
}

bool IsTweening(const GameObject& owner) {
  const TweenManager* manager = TweenManager::Current();
  return manager != nullptr && manager->IsTweening(owner);
}

}  // namespace Tweens

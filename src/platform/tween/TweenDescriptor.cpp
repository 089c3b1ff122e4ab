/*
 * Applies chained settings to a tween reached through its manager and id, not through a stored
 * pointer. Each setter passes an edit to Change(), which looks the tween up afresh, so a
 * descriptor with no manager or no matching tween chains on without effect.
 */
#include "platform/tween/TweenDescriptor.h"

#include <algorithm>
#include <utility>

#include "platform/tween/TweenManager.h"

template <class T>
template <class Edit>
TweenDescriptor<T>& TweenDescriptor<T>::Change(Edit&& edit) {
  if (manager_ == nullptr) return *this;
  if (auto* tween = manager_->Find(id_)) edit(*tween);
  return *this;
}

template <class T>
TweenDescriptor<T>& TweenDescriptor<T>::SetEase(EaseAnim ease) {
  return Change([&](auto& tween) { tween.ease = ease; });
}

template <class T>
TweenDescriptor<T>& TweenDescriptor<T>::SetDelay(float seconds) {
  return Change([&](auto& tween) { tween.delay = seconds; });
}

template <class T>
TweenDescriptor<T>& TweenDescriptor<T>::SetOnUpdate(std::function<void(T)> onUpdate) {
  // Unlike the other settings, this one is handed to the manager instead of being assigned to a
  // field here.
  return Change([&](auto& tween) { manager_->ReplaceOnUpdate(tween, std::move(onUpdate)); });
}

template <class T>
TweenDescriptor<T>& TweenDescriptor<T>::SetOnComplete(std::function<void()> onComplete) {
  return Change([&](auto& tween) { tween.onComplete = std::move(onComplete); });
}

template <class T>
TweenDescriptor<T>& TweenDescriptor<T>::SetLoopCount(int cycles) {
  // Any negative count means endless, 0 is raised to 1, and 3 stays 3.
  return Change([&](auto& tween) { tween.cyclesLeft = cycles < 0 ? kTweenEndless : std::max(cycles, 1); });
}

template <class T>
TweenDescriptor<T>& TweenDescriptor<T>::SetLoopPingPong(int cycles) {
  SetLoopCount(cycles);
  return Change([&](auto& tween) { tween.pingPong = true; });
}

// The member bodies are visible only in this file, so a further value type needs its own line here
// to link.
template class TweenDescriptor<float>;
template class TweenDescriptor<Vector3>;
template class TweenDescriptor<Color>;

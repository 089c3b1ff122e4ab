#pragma once

#include <functional>

#include "platform/core/Math.h"
#include "platform/tween/EaseAnim.h"
#include "platform/tween/TweenHandle.h"

// Cycle count of a tween that repeats until it is cancelled.
inline constexpr int kTweenEndless = -1;

// The chainable settings of one started tween, as returned by Tweens::Value, Move and Scale:
//   TweenHandle tween = Tweens::Value(owner, 0.f, 1.f, 0.3f).SetEase(EaseAnim::EaseInSine)
//                .SetOnUpdate([](float v) { ... }).id();
// A tween is set up in the same frame it is created: it first advances on the next tween
// update. Settings of a tween that has ended (or of an inert descriptor, whose id() is the empty handle) do nothing.
// T is the type the update callback receives: float, Vector3 or Color.
template <class T>
class TweenDescriptor {
public:
  TweenDescriptor(TweenManager* manager, TweenHandle id) : manager_(manager), id_(id) {}

  TweenDescriptor& SetEase(EaseAnim ease);
  // Seconds of game time before the tween starts. A move or scale tween takes its start value
  // when the delay is over.
  TweenDescriptor& SetDelay(float seconds);
  // Called on every update with the current value; the last call of a cycle carries exactly
  // its end value.
  TweenDescriptor& SetOnUpdate(std::function<void(T)> onUpdate);
  // Called when the tween ends; for a cyclic tween at the end of every cycle.
  TweenDescriptor& SetOnComplete(std::function<void()> onComplete);
  // Runs `cycles` cycles, each from the start value to the end value (kTweenEndless: forever;
  // 0 and 1: once).
  TweenDescriptor& SetLoopCount(int cycles);
  // Like SetLoopCount, but every other cycle runs back from the end value to the start value.
  TweenDescriptor& SetLoopPingPong(int cycles = kTweenEndless);

  TweenHandle id() const { return id_; }

private:
  // Applies `edit` to the tween's record while the tween still runs.
  template <class Edit>
  TweenDescriptor& Change(Edit&& edit);

  TweenManager* manager_;
  TweenHandle id_;
};

extern template class TweenDescriptor<float>;
extern template class TweenDescriptor<Vector3>;
extern template class TweenDescriptor<Color>;

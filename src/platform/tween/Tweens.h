#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/tween/TweenDescriptor.h"

// The tweens of the running engine (TweenManager::Current()). Without a manager nothing is
// started: an error is logged and the returned descriptor is inert, with the empty handle.
namespace Tweens {

TweenDescriptor<float> Value(GameObject& owner, float from, float to, float time);
TweenDescriptor<Vector3> Value(GameObject& owner, const Vector3& from, const Vector3& to, float time);
TweenDescriptor<Color> Value(GameObject& owner, const Color& from, const Color& to, float time);
TweenDescriptor<Vector3> Move(GameObject& owner, const Vector3& to, float time);
TweenDescriptor<Vector3> MoveLocal(GameObject& owner, const Vector3& to, float time);
TweenDescriptor<Vector3> Scale(GameObject& owner, const Vector3& to, float time);

void Cancel(TweenHandle id, bool callOnComplete = false);
void Cancel(GameObject& owner, bool callOnComplete = false);
bool IsTweening(TweenHandle id);
bool IsTweening(const GameObject& owner);

}  // namespace Tweens

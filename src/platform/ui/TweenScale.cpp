/*
 * Blends without clamping, so an overshooting curve briefly scales past `to`.
 */
#include "platform/ui/TweenScale.h"

#include "platform/core/Transform.h"

void TweenScale::Apply(float eased) { transform().SetLocalScale(from + (to - from) * eased); }

#pragma once

#include "platform/core/Handle.h"

class TweenManager;

// One started tween; whether it still runs is TweenManager::IsTweening.
using TweenHandle = Handle<struct TweenTag, TweenManager>;

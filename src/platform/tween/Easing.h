#pragma once

#include "platform/tween/EaseAnim.h"

// The eased progress of a normalised time t (clamped to 0..1) along the named curve: the
// standard Penner formulas with begin 0, change 1 and duration 1. Every curve gives 0 at t = 0
// and 1 at t = 1; Back and Elastic overshoot in between.
float Ease(EaseAnim ease, float t);

/*
 * Moves an axis value towards its raw direction by at most rate times dt, without overshooting.
 */
#include "platform/input/VirtualAxis.h"

#include <algorithm>

namespace {
float MoveTowards(float current, float target, float maxStep) {
  if (current < target) return std::min(current + maxStep, target);
  return std::max(current - maxStep, target);
}
}  // namespace

void VirtualAxis::Advance(float dt) {
  dt = std::max(dt, 0.0f);
  if (raw == 0.0f) {
    value = MoveTowards(value, 0.0f, gravity * dt);
    return;
  }
  // Opposite signs mean a reversal: at -0.6 with raw 1, the climb starts from 0.
  if (value * raw < 0.0f) value = 0.0f;
  value = MoveTowards(value, raw, sensitivity * dt);
}

/*
 * Converts easing curves to and from their names and stored numbers. Both name lookups share one
 * table indexed by the enum's numeric value, so its order must match the declaration in
 * EaseAnim.h.
 */
#include "platform/tween/EaseAnim.h"

#include <array>

namespace {

// A surplus entry fails to compile, but a missing one leaves an empty name at the end, and two
// swapped entries go unnoticed.
constexpr std::array<std::string_view, kEaseAnimCount> kNames = {
    "EaseLinear",      "EaseInSine",    "EaseOutSine",    "EaseInOutSine",    "EaseInQuad",   "EaseOutQuad",
    "EaseInOutQuad",   "EaseInCubic",   "EaseOutCubic",   "EaseInOutCubic",   "EaseInQuart",  "EaseOutQuart",
    "EaseInOutQuart",  "EaseInQuint",   "EaseOutQuint",   "EaseInOutQuint",   "EaseInExpo",   "EaseOutExpo",
    "EaseInOutExpo",   "EaseInCirc",    "EaseOutCirc",    "EaseInOutCirc",    "EaseInBack",   "EaseOutBack",
    "EaseInOutBack",   "EaseInElastic", "EaseOutElastic", "EaseInOutElastic", "EaseInBounce", "EaseOutBounce",
    "EaseInOutBounce",
};

}  // namespace

std::string_view EaseAnimName(EaseAnim ease) {
  const auto index = static_cast<int>(ease);
  // A cast can put any int in the enum, so the range is checked before indexing.
  if (index < 0 || index >= kEaseAnimCount) return {};
  return kNames[static_cast<std::size_t>(index)];
}

std::optional<EaseAnim> EaseAnimFromName(std::string_view name) {
  for (int i = 0; i < kEaseAnimCount; ++i) {
    if (kNames[static_cast<std::size_t>(i)] == name) return static_cast<EaseAnim>(i);
  }
  return std::nullopt;
}

std::optional<EaseAnim> EaseAnimFromValue(int value) {
  // 30 is EaseInOutBounce, the last curve; 31 is refused.
  if (value < 0 || value >= kEaseAnimCount) return std::nullopt;
  return static_cast<EaseAnim>(value);
}

#pragma once

#include <optional>
#include <string_view>

// The easing curves of the tween facility. The numeric values are stored in machine files and
// scene settings, so the order is fixed: linear first, then the In, Out and InOut variants of
// each family.
enum class EaseAnim {
  EaseLinear = 0,
  EaseInSine,
  EaseOutSine,
  EaseInOutSine,
  EaseInQuad,
  EaseOutQuad,
  EaseInOutQuad,
  EaseInCubic,
  EaseOutCubic,
  EaseInOutCubic,
  EaseInQuart,
  EaseOutQuart,
  EaseInOutQuart,
  EaseInQuint,
  EaseOutQuint,
  EaseInOutQuint,
  EaseInExpo,
  EaseOutExpo,
  EaseInOutExpo,
  EaseInCirc,
  EaseOutCirc,
  EaseInOutCirc,
  EaseInBack,
  EaseOutBack,
  EaseInOutBack,
  EaseInElastic,
  EaseOutElastic,
  EaseInOutElastic,
  EaseInBounce,
  EaseOutBounce,
  EaseInOutBounce,
};

inline constexpr int kEaseAnimCount = static_cast<int>(EaseAnim::EaseInOutBounce) + 1;

// The value name ("EaseOutBounce"); an out-of-range value reads as "".
std::string_view EaseAnimName(EaseAnim ease);

// Parses a value name as written in machine files; exact, case-sensitive match.
std::optional<EaseAnim> EaseAnimFromName(std::string_view name);

// Parses a stored numeric value; nothing for numbers outside 0..30.
std::optional<EaseAnim> EaseAnimFromValue(int value);

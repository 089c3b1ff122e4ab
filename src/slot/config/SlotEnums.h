#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Zelto {

// The values are stored as 32-bit numbers and written by value name in machine files, so the
// order of every enumeration is fixed.
enum class JackPotType : std::int32_t { None = 0, Mini = 1, Maxi = 2, Mega = 3 };
enum class JackPotIncType : std::int32_t { Const = 0, Percent = 1 };
enum class WinShowType : std::int32_t { JumpSymbols = 0, Zoom = 1, LightFlashing = 2 };
enum class WinLineFlashing : std::int32_t { All = 0, Sequenced = 1, None = 2 };
enum class RNGType : std::int32_t { Builtin = 0, MersenneTwister = 1 };
enum class SpinTypes : std::int32_t { Single = 0, Auto = 1 };

// Value names, in value order (every enumeration above counts up from 0).
template <class E>
struct SlotEnumNames;
template <>
struct SlotEnumNames<JackPotType> {
  static constexpr std::array<std::string_view, 4> names{"None", "Mini", "Maxi", "Mega"};
};
template <>
struct SlotEnumNames<JackPotIncType> {
  static constexpr std::array<std::string_view, 2> names{"Const", "Percent"};
};
template <>
struct SlotEnumNames<WinShowType> {
  static constexpr std::array<std::string_view, 3> names{"JumpSymbols", "Zoom", "LightFlashing"};
};
template <>
struct SlotEnumNames<WinLineFlashing> {
  static constexpr std::array<std::string_view, 3> names{"All", "Sequenced", "None"};
};
template <>
struct SlotEnumNames<RNGType> {
  static constexpr std::array<std::string_view, 2> names{"Builtin", "MersenneTwister"};
};
template <>
struct SlotEnumNames<SpinTypes> {
  static constexpr std::array<std::string_view, 2> names{"Single", "Auto"};
};

// "" for a value outside the enumeration.
template <class E>
constexpr std::string_view SlotEnumName(E value) {
  const auto index = static_cast<std::int64_t>(value);
  const auto& names = SlotEnumNames<E>::names;
  return index >= 0 && index < static_cast<std::int64_t>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                                       : std::string_view{};
}

// Exact, case-sensitive match of a value name.
template <class E>
constexpr std::optional<E> SlotEnumFromName(std::string_view name) {
  const auto& names = SlotEnumNames<E>::names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace Zelto

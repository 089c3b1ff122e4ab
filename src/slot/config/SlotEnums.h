#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/EnumNames.h"

namespace Zelto {

// The values are stored as 32-bit numbers and written by value name in machine files, so the
// order of every enumeration is fixed.
enum class JackPotType : std::int32_t { None = 0, Mini = 1, Maxi = 2, Mega = 3 };
enum class JackPotIncType : std::int32_t { Const = 0, Percent = 1 };
enum class WinShowType : std::int32_t { JumpSymbols = 0, Zoom = 1, LightFlashing = 2 };
enum class WinLineFlashing : std::int32_t { All = 0, Sequenced = 1, None = 2 };
enum class RNGType : std::int32_t { Builtin = 0, MersenneTwister = 1 };
enum class SpinTypes : std::int32_t { Single = 0, Auto = 1 };

}  // namespace Zelto

// Value names, in value order (every enumeration above counts up from 0).
template <>
struct EnumNameTable<Zelto::JackPotType> {
  static constexpr std::array<std::string_view, 4> names{"None", "Mini", "Maxi", "Mega"};
};
template <>
struct EnumNameTable<Zelto::JackPotIncType> {
  static constexpr std::array<std::string_view, 2> names{"Const", "Percent"};
};
template <>
struct EnumNameTable<Zelto::WinShowType> {
  static constexpr std::array<std::string_view, 3> names{"JumpSymbols", "Zoom", "LightFlashing"};
};
template <>
struct EnumNameTable<Zelto::WinLineFlashing> {
  static constexpr std::array<std::string_view, 3> names{"All", "Sequenced", "None"};
};
template <>
struct EnumNameTable<Zelto::RNGType> {
  static constexpr std::array<std::string_view, 2> names{"Builtin", "MersenneTwister"};
};
template <>
struct EnumNameTable<Zelto::SpinTypes> {
  static constexpr std::array<std::string_view, 2> names{"Single", "Auto"};
};

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Value names of an enumeration, used where the game writes a value as text: scene names,
// stored-settings keys, resource paths, machine-file values. An enumeration takes part by
// specialising the table with its names in value order, the first name for value 0:
//
//   template <>
//   struct EnumNameTable<EKeyType> {
//     static constexpr std::array<std::string_view, 2> names{"TimeOffset", "IsReceivedBonusPoint"};
//   };
//
// Sentinels outside the table (None = -1, the closing count) have no name: they name no
// scene, key or resource.
template <class E>
struct EnumNameTable;

// The value's name; "" for a value outside the table.
template <class E>
constexpr std::string_view EnumName(E value) {
  const auto index = static_cast<std::int64_t>(value);
  const auto& names = EnumNameTable<E>::names;
  return index >= 0 && index < static_cast<std::int64_t>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                                       : std::string_view{};
}

// The value with exactly this name (case-sensitive); nullopt for any other text.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  const auto& names = EnumNameTable<E>::names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

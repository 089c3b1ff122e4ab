#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/EnumNames.h"
#include "shell/SceneType.h"

// The game's shared enumerations. Every one is a 32-bit number with None = -1 and a closing
// count; the values' names are used as text (EnumName): EKeyType names the stored-settings keys,
// EPlayerType the avatar resources and sprites, ESceneType (SceneType.h) the scenes.

enum class EGameType : std::int32_t { None = -1, HorrorSlotMachine = 0, Baccarat = 1, Max = 2 };
enum class EButtonType : std::int32_t { None = -1, QuitGame = 0, ChangeStage = 1, Max = 2 };
enum class EKeyType : std::int32_t { None = -1, TimeOffset = 0, IsReceivedBonusPoint = 1, Max = 2 };
enum class ENetworkType : std::int32_t { None = -1, LobbyList = 0, AnimalType = 1, Max = 2 };
enum class EShowInfoType : std::int32_t { None = -1, ShowInfoA = 0, ShowInfoB = 1, Max = 2 };
enum class EPlayerType : std::int32_t {
  None = -1,
  Cat = 0,
  Crocodile = 1,
  Dog = 2,
  Elephant = 3,
  Giraffe = 4,
  Hippo = 5,
  Lion = 6,
  Owl = 7,
  Rat = 8,
  TRex = 9,
  Triceratops = 10,
  Turtle = 11,
  Velociraptor = 12,
  Max = 13,
};
// The text languages, in the order of the data tables' text columns.
enum class LocalizingType : std::int32_t { None = -1, Korea = 0, English = 1, Japan = 2, China = 3, MAX = 4 };

template <>
struct EnumNameTable<EGameType> {
  static constexpr std::array<std::string_view, 2> names{"HorrorSlotMachine", "Baccarat"};
};
template <>
struct EnumNameTable<EButtonType> {
  static constexpr std::array<std::string_view, 2> names{"QuitGame", "ChangeStage"};
};
template <>
struct EnumNameTable<EKeyType> {
  static constexpr std::array<std::string_view, 2> names{"TimeOffset", "IsReceivedBonusPoint"};
};
template <>
struct EnumNameTable<ENetworkType> {
  static constexpr std::array<std::string_view, 2> names{"LobbyList", "AnimalType"};
};
template <>
struct EnumNameTable<EShowInfoType> {
  static constexpr std::array<std::string_view, 2> names{"ShowInfoA", "ShowInfoB"};
};
template <>
struct EnumNameTable<EPlayerType> {
  static constexpr std::array<std::string_view, 13> names{
      "Cat", "Crocodile", "Dog",  "Elephant",    "Giraffe", "Hippo",       "Lion",
      "Owl", "Rat",       "TRex", "Triceratops", "Turtle",  "Velociraptor"};
};
template <>
struct EnumNameTable<LocalizingType> {
  static constexpr std::array<std::string_view, 4> names{"Korea", "English", "Japan", "China"};
};

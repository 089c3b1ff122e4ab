#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/EnumNames.h"

// The scenes of the game, as the game logic asks for them: the lobby, the mini-game and the
// seven slot machines. A scene is registered and loaded under its value's name (EnumName), so
// logic that opens a scene holds a value of this, never a literal.
enum class ESceneType : std::int32_t {
  None = -1,
  Lobby = 0,
  MiniGame = 1,
  Slot_3X5 = 2,
  Slot_3X3_Bonusgame = 3,
  Slot_4X5 = 4,
  Slot_12321 = 5,
  Slot_3X5Jackpot = 6,
  Slot_3X3 = 7,
  Slot_3X5All = 8,
  Max = 9,
};

template <>
struct EnumNameTable<ESceneType> {
  static constexpr std::array<std::string_view, 9> names{
      "Lobby",      "MiniGame",        "Slot_3X5", "Slot_3X3_Bonusgame", "Slot_4X5",
      "Slot_12321", "Slot_3X5Jackpot", "Slot_3X3", "Slot_3X5All"};
};

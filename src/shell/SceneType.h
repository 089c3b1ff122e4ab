#pragma once

#include <cstdint>

// The scenes of the game, as the game logic asks for them: the lobby, the mini-game and the
// seven slot machines. The content layer names each one; logic that opens a scene holds a value
// of this or the name the content gave it, never a literal.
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

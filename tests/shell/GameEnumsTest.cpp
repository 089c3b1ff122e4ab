/*
 * Checks that the shell's enums and their text names map onto each other in both directions. A
 * shared template takes one enum's names in order and uses each position in the list as the enum
 * value, so the order of a list is tested along with its words. The first test feeds it one list
 * per enum; the second covers near-miss texts and ties two enumerators to their numbers.
 */
#include "shell/GameEnums.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Every value from 0 up to the closing count has the name the table gives, and reads back from
// it; None and the closing count have none, and no other text names a value.
template <class E>
void ExpectNames(const std::vector<std::string_view>& names, E closing) {
  // A list of another length ends this helper here, before the loop could run past the closing
  // count. ASSERT returns from the helper alone, so the calls for the other enums still run.
  ASSERT_EQ(static_cast<int>(closing), static_cast<int>(names.size()));
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(std::string(names[i]));
    const auto value = static_cast<E>(i);
    EXPECT_EQ(EnumName(value), names[i]);
    EXPECT_EQ(EnumFromName<E>(names[i]), value);
  }
  // One step outside either end of the range gives an empty name, and the empty text below does
  // not read back as a value.
  EXPECT_EQ(EnumName(static_cast<E>(-1)), "");
  EXPECT_EQ(EnumName(closing), "");
  EXPECT_EQ(EnumFromName<E>("None"), std::nullopt);
  EXPECT_EQ(EnumFromName<E>(""), std::nullopt);
}

}  // namespace

TEST(GameEnums, EveryValueHasItsNameAsText) {
  ExpectNames<ESceneType>({"Lobby", "MiniGame", "Slot_3X5", "Slot_3X3_Bonusgame", "Slot_4X5", "Slot_12321",
                           "Slot_3X5Jackpot", "Slot_3X3", "Slot_3X5All"},
                          ESceneType::Max);
  ExpectNames<EGameType>({"HorrorSlotMachine", "Baccarat"}, EGameType::Max);
  ExpectNames<EButtonType>({"QuitGame", "ChangeStage"}, EButtonType::Max);
  ExpectNames<EKeyType>({"TimeOffset", "IsReceivedBonusPoint"}, EKeyType::Max);
  ExpectNames<ENetworkType>({"LobbyList", "AnimalType"}, ENetworkType::Max);
  ExpectNames<EShowInfoType>({"ShowInfoA", "ShowInfoB"}, EShowInfoType::Max);
  ExpectNames<EPlayerType>({"Cat", "Crocodile", "Dog", "Elephant", "Giraffe", "Hippo", "Lion", "Owl", "Rat", "TRex",
                            "Triceratops", "Turtle", "Velociraptor"},
                           EPlayerType::Max);
  ExpectNames<LocalizingType>({"Korea", "English", "Japan", "China"}, LocalizingType::MAX);
}

TEST(GameEnums, NamesAreMatchedExactly) {
  EXPECT_EQ(EnumFromName<EPlayerType>("trex"), std::nullopt);
  EXPECT_EQ(EnumFromName<ESceneType>("Slot_3X5 "), std::nullopt);
  EXPECT_EQ(EnumName(static_cast<EPlayerType>(1000)), "");
  // ExpectNames goes by number and uses no enumerator but the closing one, so an enumerator moved
  // without its name in the table would pass there. These two checks catch that: "TRex" is at
  // index 9 of its list, "Slot_12321" at index 5.
  EXPECT_EQ(static_cast<int>(EPlayerType::TRex), 9);
  EXPECT_EQ(static_cast<int>(ESceneType::Slot_12321), 5);
}

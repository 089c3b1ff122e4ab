/*
 * Fixes the exact text that records are printed as, along with the names and order of their
 * fields. RecordText and KeyedRecordText are compared with whole strings, so a renamed or moved
 * field fails here.
 */
#include "tables/codec/TableRecords.h"
#include "tables/codec/TableText.h"

#include <gtest/gtest.h>

namespace {

// Every field ends with a comma, the last one included. The keyed form is the same text behind
// "Key = K, ".
TEST(TableTextTest, RecordAndKeyedFormsListFieldsInFileOrder) {
  ChipInfo chip;
  chip.SetID("Korean");
  chip.SetChip0(1);
  chip.SetChip1(2);
  chip.SetChip2(3);
  chip.SetChip3(-4);
  EXPECT_EQ(RecordText(chip), "m_ID = Korean,m_Chip0 = 1,m_Chip1 = 2,m_Chip2 = 3,m_Chip3 = -4,");
  EXPECT_EQ(KeyedRecordText(std::string("K"), chip),
            "Key = K, m_ID = Korean,m_Chip0 = 1,m_Chip1 = 2,m_Chip2 = 3,m_Chip3 = -4,");
}

TEST(TableTextTest, PlayerInfoUsesTheSameFormsAsCommon) {
  PlayerInfoInfo player;
  player.SetID("PlayerBaseGivenPoint");
  player.SetValue(5);
  CommonInfo common;
  common.SetID("PlayerBaseGivenPoint");
  common.SetValue(5);
  EXPECT_EQ(KeyedRecordText(std::string("P"), player), KeyedRecordText(std::string("P"), common));
  EXPECT_EQ(RecordText(player), "m_ID = PlayerBaseGivenPoint,m_Value = 5,");
}

// The float nearest to 0.1 is slightly larger than 0.1, but the shortest text that identifies it
// is still 0.1. Whole values have no decimal point.
TEST(TableTextTest, FloatsUseTheirShortestDecimalForm) {
  LevelInfo level;
  level.SetID(1);
  level.SetAddHealth(10.0f);
  level.SetAddAttack(1.5f);
  level.SetAddDefense(0.1f);
  EXPECT_EQ(RecordText(level), "m_ID = 1,m_AddHealth = 10,m_AddAttack = 1.5,m_AddDefense = 0.1,");
}

// The mask is eight characters for a password of fourteen, so it does not give away the length.
TEST(TableTextTest, PasswordIsMaskedInBothForms) {
  AddUserInfo user;
  user.SetID(100001);
  user.Setpassword("hunter2-secret");
  for (const std::string& text : {RecordText(user), KeyedRecordText(100001, user)}) {
    EXPECT_EQ(text.find("hunter2-secret"), std::string::npos);
    EXPECT_NE(text.find("m_emailaddress = ,m_password = ********,m_googleid = ,"), std::string::npos);
  }
}

TEST(TableTextTest, RecordFieldsAreDeclaredWithTheGamesNames) {
  std::string names;
  for (const auto& field : TempRoomInfo::Fields()) names += std::string(field.name) + " ";
  // The odd spellings are part of the expected names: m_Follow1 comes after m_Follower0, and
  // m_Explaination below is kept as it is.
  EXPECT_EQ(names, "m_ID m_Name m_Owner m_Follower0 m_Follow1 m_Follow2 ");
  EXPECT_EQ(PokerMakerInfo::Fields().size(), 23u);
  EXPECT_EQ(PokerMakerInfo::Fields()[15].name, "m_Pivot14");
  EXPECT_EQ(PokerMakerInfo::Fields()[22].name, "m_King");
  EXPECT_EQ(AddUserInfo::Fields().size(), 19u);
  EXPECT_EQ(StoreItemInfo::Fields()[1].name, "m_Explaination");
  EXPECT_EQ(FieldLabel("m_ID"), "ID");
}

}  // namespace

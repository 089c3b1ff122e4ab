/*
 * Defines the layout of the data tables as field lists, which SLOTS_TABLE_RECORD expands twice:
 * once into members and setters, once into the descriptors that Fields() returns. The codec, the
 * text forms and the source compiler walk those descriptors, so adding, moving or retyping a field
 * here changes the file format, and existing table files must be compiled again. The names count
 * as well, since the JSON sources spell each field as "m_" plus the name given here.
 */
#pragma once

#include "tables/codec/TableField.h"

#include <string>

// The fourteen record classes of the data tables. Each table file holds, per record, its key
// and then these fields in exactly this order. Field names are the game's own, spelled as
// they stand (m_Explaination, m_Follower0 beside m_Follow1, lower-case AddUser fields).

// clang-format off
#define SLOTS_ADDUSER_FIELDS(FIELD)                                                           \
  FIELD(int, ID) FIELD(std::string, firstname) FIELD(std::string, lastname)                   \
  FIELD(std::string, nickname) FIELD(std::string, emailaddress)                               \
  FIELD(std::string, password, FieldVisibility::Masked) FIELD(std::string, googleid)          \
  FIELD(std::string, facebookid) FIELD(std::string, country) FIELD(int, gender)               \
  FIELD(int, age) FIELD(std::string, phonenumber) FIELD(int, animaltype) FIELD(int, kavucoin) \
  FIELD(int, gamepoint) FIELD(std::string, homeaddress) FIELD(std::string, recommender)       \
  FIELD(int, vip) FIELD(int, questid)

// The key is stored on its own ahead of m_ID, and the codec does not compare the two.
#define SLOTS_CHIP_FIELDS(FIELD) \
  FIELD(std::string, ID) FIELD(int, Chip0) FIELD(int, Chip1) FIELD(int, Chip2) FIELD(int, Chip3)

// Shared by CommonInfo and PlayerInfoInfo, so a change here alters the file layout of both tables.
#define SLOTS_NAMED_VALUE_FIELDS(FIELD) FIELD(std::string, ID) FIELD(int, Value)

#define SLOTS_ENEMY_FIELDS(FIELD)                                                   \
  FIELD(std::string, ID) FIELD(std::string, Name) FIELD(int, BaseHealth) FIELD(int, PlayerHealth) \
  FIELD(int, BaseDefense)

// Name comes last here but second in the enemy and player lists; the position decides where the
// bytes are read.
#define SLOTS_ITEM_FIELDS(FIELD)                                                             \
  FIELD(int, ID) FIELD(float, AddHealth) FIELD(float, AddAttack) FIELD(float, AddDefense) \
  FIELD(std::string, Name)

// No strings, so each record takes a fixed 20 bytes: 4 for the key, 4 for m_ID and 12 for the
// three floats.
#define SLOTS_LEVEL_FIELDS(FIELD) \
  FIELD(int, ID) FIELD(float, AddHealth) FIELD(float, AddAttack) FIELD(float, AddDefense)

// Column order follows LocalizingType: Korea 0, English 1, Japan 2, China 3.
#define SLOTS_LOCALIZING_FIELDS(FIELD)                                           \
  FIELD(std::string, Korea) FIELD(std::string, English) FIELD(std::string, Japan) \
  FIELD(std::string, China)

#define SLOTS_PLAYER_FIELDS(FIELD)                                                   \
  FIELD(int, ID) FIELD(std::string, Name) FIELD(int, BaseHealth) FIELD(int, BaseAttack) \
  FIELD(int, BaseDefense)

#define SLOTS_POKERCARD_FIELDS(FIELD) \
  FIELD(int, ID) FIELD(int, CardType) FIELD(int, CardTypeSecond) FIELD(int, Value)

// After m_ID come 22 strings. An empty one still costs its one-byte length prefix, so the smallest
// record is 4 + 4 + 22 = 30 bytes.
#define SLOTS_POKERMAKER_FIELDS(FIELD)                                                        \
  FIELD(int, ID) FIELD(std::string, Pivot0) FIELD(std::string, Pivot1)                        \
  FIELD(std::string, Pivot2) FIELD(std::string, Pivot3) FIELD(std::string, Pivot4)            \
  FIELD(std::string, Pivot5) FIELD(std::string, Pivot6) FIELD(std::string, Pivot7)            \
  FIELD(std::string, Pivot8) FIELD(std::string, Pivot9) FIELD(std::string, Pivot10)           \
  FIELD(std::string, Pivot11) FIELD(std::string, Pivot12) FIELD(std::string, Pivot13)         \
  FIELD(std::string, Pivot14) FIELD(std::string, SmallUpper) FIELD(std::string, SmallBelow)   \
  FIELD(std::string, NumberUpper) FIELD(std::string, NumberBelow) FIELD(std::string, BigUpper) \
  FIELD(std::string, BigBelow) FIELD(std::string, King)

// Respelling Explaination would make the compiler refuse existing sources, with m_Explaination as
// an unknown field.
#define SLOTS_STOREITEM_FIELDS(FIELD) \
  FIELD(std::string, ID) FIELD(std::string, Explaination) FIELD(int, Price)

#define SLOTS_TEMPPLAYER_FIELDS(FIELD) FIELD(int, ID) FIELD(std::string, NickName) FIELD(int, Animal)

// With an empty name a record takes 25 bytes: key 4, m_ID 4, length prefix 1 and four more ints
// 16.
#define SLOTS_TEMPROOM_FIELDS(FIELD)                                                     \
  FIELD(int, ID) FIELD(std::string, Name) FIELD(int, Owner) FIELD(int, Follower0) \
  FIELD(int, Follow1) FIELD(int, Follow2)
// clang-format on

struct AddUserInfo {
  // m_password is the one masked field in these lists: text forms print kMaskedFieldText for it,
  // and the source compiler generates its value instead of reading one.
  SLOTS_TABLE_RECORD(AddUserInfo, int, "AddUser", SLOTS_ADDUSER_FIELDS)
};
struct ChipInfo {
  SLOTS_TABLE_RECORD(ChipInfo, std::string, "Chip", SLOTS_CHIP_FIELDS)
};
struct CommonInfo {
  SLOTS_TABLE_RECORD(CommonInfo, std::string, "Common", SLOTS_NAMED_VALUE_FIELDS)
};
struct EnemyInfo {
  SLOTS_TABLE_RECORD(EnemyInfo, std::string, "Enemy", SLOTS_ENEMY_FIELDS)
};
struct ItemInfo {
  SLOTS_TABLE_RECORD(ItemInfo, int, "Item", SLOTS_ITEM_FIELDS)
};
struct LevelInfo {
  SLOTS_TABLE_RECORD(LevelInfo, int, "Level", SLOTS_LEVEL_FIELDS)
};
struct LocalizingInfo {
  // The record has no ID member, so its text key exists only in the table entry beside it.
  SLOTS_TABLE_RECORD(LocalizingInfo, std::string, "Localizing", SLOTS_LOCALIZING_FIELDS)
};
struct PlayerInfo {
  // Mind the names: PlayerInfo is the record of the "Player" table, while the "PlayerInfo" table
  // holds PlayerInfoInfo records.
  SLOTS_TABLE_RECORD(PlayerInfo, int, "Player", SLOTS_PLAYER_FIELDS)
};
struct PlayerInfoInfo {
  SLOTS_TABLE_RECORD(PlayerInfoInfo, std::string, "PlayerInfo", SLOTS_NAMED_VALUE_FIELDS)
};
struct PokerCardInfo {
  SLOTS_TABLE_RECORD(PokerCardInfo, int, "PokerCard", SLOTS_POKERCARD_FIELDS)
};
struct PokerMakerInfo {
  SLOTS_TABLE_RECORD(PokerMakerInfo, int, "PokerMaker", SLOTS_POKERMAKER_FIELDS)
};
struct StoreItemInfo {
  SLOTS_TABLE_RECORD(StoreItemInfo, std::string, "StoreItem", SLOTS_STOREITEM_FIELDS)
};
struct TempPlayerInfo {
  SLOTS_TABLE_RECORD(TempPlayerInfo, int, "TempPlayer", SLOTS_TEMPPLAYER_FIELDS)
};
struct TempRoomInfo {
  SLOTS_TABLE_RECORD(TempRoomInfo, int, "TempRoom", SLOTS_TEMPROOM_FIELDS)
};

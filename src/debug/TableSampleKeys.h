/*
 * Gives each record type one fixed key, picked at compile time by explicit specialisation, so that
 * a caller working through the record types can look up one record per table. The primary template
 * has no body, so a record type without a specialisation here fails at link time.
 */
#pragma once

#include <string>

#include "tables/codec/TableRecords.h"

// The key each table's log self-test looks up.
template <class Record>
typename Record::Key TableSampleKey();

// A full specialisation is an ordinary function, so it needs inline to be defined in a header that
// several sources include.
template <>
inline int TableSampleKey<AddUserInfo>() {
  return 100001;
}
template <>
inline std::string TableSampleKey<ChipInfo>() {
  return "Korean";
}
template <>
inline std::string TableSampleKey<CommonInfo>() {
  return "FollowerMaxCount";
}
template <>
inline std::string TableSampleKey<EnemyInfo>() {
  // Text, although it is all digits: this table's key type is a string.
  return "200001";
}
template <>
inline int TableSampleKey<ItemInfo>() {
  return 30000001;
}
template <>
inline int TableSampleKey<LevelInfo>() {
  return 1;
}
template <>
inline std::string TableSampleKey<LocalizingInfo>() {
  return "Menu";
}
template <>
inline int TableSampleKey<PlayerInfo>() {
  return 100001;
}
template <>
inline std::string TableSampleKey<PlayerInfoInfo>() {
  return "PlayerBaseGivenPoint";
}
template <>
inline int TableSampleKey<PokerCardInfo>() {
  return 0;
}
template <>
inline int TableSampleKey<PokerMakerInfo>() {
  return 1;
}
template <>
inline std::string TableSampleKey<StoreItemInfo>() {
  return "Cat";
}
template <>
inline int TableSampleKey<TempPlayerInfo>() {
  return 10001;
}
template <>
inline int TableSampleKey<TempRoomInfo>() {
  return 100001;
}

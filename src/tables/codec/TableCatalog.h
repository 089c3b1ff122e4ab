#pragma once

#include "tables/codec/TableRecords.h"

#include <array>
#include <string_view>
#include <tuple>
#include <type_traits>

// The fourteen record types in the order the game loads their tables.
using TableRecordTypes =
    std::tuple<AddUserInfo, ChipInfo, CommonInfo, EnemyInfo, ItemInfo, LevelInfo, LocalizingInfo, PlayerInfo,
               PlayerInfoInfo, PokerCardInfo, PokerMakerInfo, StoreItemInfo, TempPlayerInfo, TempRoomInfo>;

inline constexpr std::size_t kTableCount = std::tuple_size_v<TableRecordTypes>;

// Calls fn(std::type_identity<Record>{}) for each record type, in load order.
template <class Fn>
void ForEachTableRecordType(Fn&& fn) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (fn(std::type_identity<std::tuple_element_t<I, TableRecordTypes>>{}), ...);
  }
  (std::make_index_sequence<kTableCount>{});
}

// Calls fn(std::type_identity<Record>{}) for the record type of the named table ("AddUser",
// case-sensitive). False when no table has that name.
template <class Fn>
bool VisitTableRecordType(std::string_view tableName, Fn&& fn) {
  bool found = false;
  ForEachTableRecordType([&]<class Record>(std::type_identity<Record> type) {
    if (!found && Record::kTableName == tableName) {
      found = true;
      fn(type);
    }
  });
  return found;
}

// The table names in load order.
inline constexpr std::array<std::string_view, kTableCount> TableNames() {
  std::array<std::string_view, kTableCount> names{};
  std::size_t next = 0;
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    ((names[next++] = std::tuple_element_t<I, TableRecordTypes>::kTableName), ...);
  }
  (std::make_index_sequence<kTableCount>{});
  return names;
}

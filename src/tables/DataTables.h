/*
 * Gives each table type a short name and offers one call to empty them all. Every alias is a
 * separate DataTable instantiation and so has its own static map.
 */
#pragma once

#include "tables/DataTable.h"
#include "tables/codec/TableRecords.h"

// The fourteen table classes, one per record class.
using AddUserTable = DataTable<AddUserInfo>;
using ChipTable = DataTable<ChipInfo>;
using CommonTable = DataTable<CommonInfo>;
using EnemyTable = DataTable<EnemyInfo>;
using ItemTable = DataTable<ItemInfo>;
using LevelTable = DataTable<LevelInfo>;
using LocalizingTable = DataTable<LocalizingInfo>;
using PlayerTable = DataTable<PlayerInfo>;
using PlayerInfoTable = DataTable<PlayerInfoInfo>;
using PokerCardTable = DataTable<PokerCardInfo>;
using PokerMakerTable = DataTable<PokerMakerInfo>;
using StoreItemTable = DataTable<StoreItemInfo>;
using TempPlayerTable = DataTable<TempPlayerInfo>;
using TempRoomTable = DataTable<TempRoomInfo>;

#include "tables/codec/TableCatalog.h"

// Test support only: empties all fourteen class-level maps.
inline void ResetAllTablesForTesting() {
  // std::type_identity carries the record type to the lambda without constructing a record. Only
  // types that ForEachTableRecordType visits are emptied.
  ForEachTableRecordType([]<class Record>(std::type_identity<Record>) { DataTable<Record>::ResetTableForTesting(); });
}

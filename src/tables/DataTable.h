#pragma once

#include "platform/log/Debug.h"
#include "platform/resources/Resources.h"
#include "tables/codec/OrderedTable.h"
#include "tables/codec/TableCodec.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// One data table: a class-level map from key to record, filled once per process from the
// resource "Tables/<name>" and read-only afterwards. Every accessor is class-level; the one
// object of each table class (held by the Tables component) exists to run the load and keep
// its outcome.
template <class Record>
class DataTable {
public:
  using Key = typename Record::Key;
  using KeyArg = TableKeyArg<Key>;
  using Map = OrderedTable<Key, Record>;

  DataTable() : m_LoadResult(InitTable()) {}

  const Result<void>& LoadResult() const { return m_LoadResult; }

  // "AddUserTable", "PokerMakerTable", ...
  static std::string ClassName() { return std::string(Record::kTableName) + "Table"; }
  static std::string ResourcePath() { return "Tables/" + std::string(Record::kTableName); }

  // The shared map itself, in load order.
  static const Map& GetAll() { return Storage(); }

  // Null when no record has this key (exact, case-sensitive for text keys).
  static const Record* GetByKey(KeyArg key) { return Storage().Find(key); }

  // The record at this position in load order (0 = the file's first record, whatever its
  // key). An index outside [0, count) is an error: the result is null and a log line says why.
  static const Record* GetByIndex(int index) {
    const auto* entry = Storage().At(index);
    if (entry == nullptr) {
      Debug::LogError(ClassName() + ".GetByIndex: index " + std::to_string(index) + " is out of range, the table has " +
                      std::to_string(Storage().Size()) + " records");
      return nullptr;
    }
    return &entry->record;
  }

  // A new list of all records in load order (the records themselves stay in the map).
  static std::vector<const Record*> GetAllList() {
    std::vector<const Record*> list;
    list.reserve(Storage().Size());
    for (const auto& entry : Storage()) {
      list.push_back(&entry.record);
    }
    return list;
  }

  // Reads the table's resource and adds its records to the map. A failure is logged and
  // returned; records read before the fault stay.
  static Result<void> InitTable() {
    const auto bytes = Resources::LoadBytes(ResourcePath());
    if (!bytes) return Report(TableError(Record::kTableName, "resource \"" + ResourcePath() + "\" not found"));
    return LoadFromBytes(*bytes);
  }

  // The byte-level part of InitTable, without the resource look-up.
  static Result<void> LoadFromBytes(std::span<const std::uint8_t> bytes) {
    auto loaded = LoadTableBytes<Record>(bytes, Storage());
    if (!loaded) return Report(std::move(loaded).Error());
    return Ok();
  }

  // Test support only: empties the class-level map so a test can load the table again. The
  // game itself loads each table exactly once per process and never calls this.
  static void ResetTableForTesting() { Storage().Clear(); }

private:
  static Map& Storage() {
    static Map table;
    return table;
  }

  static Result<void> Report(Error error) {
    Debug::LogError(error.ToString());
    return error;
  }

  Result<void> m_LoadResult;
};

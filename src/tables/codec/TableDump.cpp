/*
 * Prints one table file as text: the table name picks the record type, and the bytes are loaded
 * into a temporary table whose entries are then written out.
 */
#include "tables/codec/TableDump.h"

#include "tables/codec/TableCatalog.h"
#include "tables/codec/TableCodec.h"

Result<void> DumpTable(std::string_view tableName, std::span<const std::uint8_t> bytes, std::ostream& out) {
  Result<void> loaded;
  const bool known = VisitTableRecordType(tableName, [&]<class Record>(std::type_identity<Record>) {
    OrderedTable<typename Record::Key, Record> table;
    loaded = LoadTableBytes<Record>(bytes, table);
    // Runs after a failed load too, because the table then still holds the records before the
    // fault.
    for (const auto& entry : table) {
      out << KeyedRecordText(entry.key, entry.record) << '\n';
    }
  });
  if (!known) {
    return TableError(tableName, "no table has this name");
  }
  return loaded;
}

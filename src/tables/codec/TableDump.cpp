#include "tables/codec/TableDump.h"

#include "tables/codec/TableCatalog.h"
#include "tables/codec/TableCodec.h"

std::optional<TableError> DumpTable(std::string_view tableName, std::span<const std::uint8_t> bytes,
                                    std::ostream& out) {
  std::optional<TableError> error;
  const bool known = VisitTableRecordType(tableName, [&]<class Record>(std::type_identity<Record>) {
    OrderedTable<typename Record::Key, Record> table;
    error = LoadTableBytes<Record>(bytes, table);
    for (const auto& entry : table) {
      out << KeyedRecordText(entry.key, entry.record) << '\n';
    }
  });
  if (!known) {
    return TableError{std::string(tableName), std::nullopt, "no table has this name"};
  }
  return error;
}

// libFuzzer target for the table file reader. The first input byte picks the table (modulo
// fourteen, in load order) and the rest is read as that table's file. Besides the sanitizers' checks it asserts that a file read without a fault survives
// a write and a second read unchanged, so reader and writer cannot drift apart.

#include "tables/codec/TableCatalog.h"
#include "tables/codec/TableCodec.h"
#include "tables/codec/TableText.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

template <class Record>
void ReadAs(std::span<const std::uint8_t> bytes) {
  OrderedTable<typename Record::Key, Record> table;
  const auto loaded = LoadTableBytes<Record>(bytes, table);
  if (!loaded && (!loaded.Error().offset || *loaded.Error().offset > bytes.size())) {
    __builtin_trap();  // a fault inside the file must say where it is
  }
  std::size_t textLength = 0;
  for (const auto& entry : table) {
    textLength += KeyedRecordText(entry.key, entry.record).size();
  }
  if (table.Size() > 0 && textLength == 0) {
    __builtin_trap();
  }
  if (!loaded) {
    return;
  }
  const auto written = EncodeTable<Record>(table);
  OrderedTable<typename Record::Key, Record> reread;
  if (!LoadTableBytes<Record>(written, reread) || EncodeTable<Record>(reread) != written) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const std::size_t selected = data[0] % kTableCount;
  const std::span<const std::uint8_t> file(data + 1, size - 1);
  std::size_t index = 0;
  ForEachTableRecordType([&]<class Record>(std::type_identity<Record>) {
    if (index++ == selected) {
      ReadAs<Record>(file);
    }
  });
  return 0;
}

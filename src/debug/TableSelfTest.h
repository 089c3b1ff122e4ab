#pragma once

#include <string>

#include "debug/TableSampleKeys.h"
#include "platform/log/Debug.h"
#include "tables/DataTables.h"
#include "tables/codec/TableText.h"

// The table viewer's log self-test: exercises every accessor of a table and writes what it
// read to the debug log, in four sections each opened by a heading line.

inline std::string SelfTestHeading(const std::string& className, const char* section) {
  return " < ---" + className + " " + section + " --->";
}

// Logs one table. An empty table or an absent sample key leaves its section empty; the
// other sections are still written.
template <class Record>
void LogTableSelfTest(const typename Record::Key& sampleKey) {
  using Table = DataTable<Record>;
  const std::string className = Table::ClassName();

  Debug::Log(SelfTestHeading(className, "Dictionary"));
  for (const auto& entry : Table::GetAll()) Debug::Log(KeyedRecordText(entry.key, entry.record));

  Debug::Log(SelfTestHeading(className, "Dictionary Index"));
  // Checked first: asking an empty table for index 0 is an error, not an empty answer.
  if (!Table::GetAll().Empty()) Debug::Log(RecordText(*Table::GetByIndex(0)));

  Debug::Log(SelfTestHeading(className, "Dictionary Key"));
  if (const Record* record = Table::GetByKey(sampleKey)) Debug::Log(RecordText(*record));

  Debug::Log(SelfTestHeading(className, "List"));
  for (const Record* record : Table::GetAllList()) Debug::Log(RecordText(*record));
}

// Logs all fourteen tables in load order, each with its sample key.
inline void LogAllTablesSelfTest() {
  ForEachTableRecordType(
      []<class Record>(std::type_identity<Record>) { LogTableSelfTest<Record>(TableSampleKey<Record>()); });
}

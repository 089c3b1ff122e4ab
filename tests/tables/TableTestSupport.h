#pragma once

#include "platform/log/Debug.h"
#include "tables/DataTables.h"
#include "tables/codec/TableCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Collects the error lines of the debug log while it lives.
class ErrorLog {
public:
  ErrorLog()
      : m_Id(Debug::AddLogCallback([this](const std::string& message, const std::string&, LogType type) {
          if (type == LogType::Error) m_Lines.push_back(message);
        })) {}
  ~ErrorLog() { Debug::RemoveLogCallback(m_Id); }
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;

  const std::vector<std::string>& Lines() const { return m_Lines; }

private:
  std::vector<std::string> m_Lines;
  int m_Id;
};

// Each test starts and ends with all fourteen class-level maps empty.
class EmptyTablesTest : public testing::Test {
protected:
  void SetUp() override { ResetAllTablesForTesting(); }
  void TearDown() override { ResetAllTablesForTesting(); }
};

template <class Record>
std::vector<std::uint8_t> EncodeEntries(std::vector<TableEntry<typename Record::Key, Record>> entries) {
  OrderedTable<typename Record::Key, Record> table;
  for (auto& entry : entries) {
    table.Add(std::move(entry.key), std::move(entry.record));
  }
  return EncodeTable<Record>(table);
}

inline ChipInfo MakeChip(std::string id, int chip0) {
  ChipInfo chip;
  chip.SetID(std::move(id));
  chip.SetChip0(chip0);
  return chip;
}

// Names a parameterised case after its `name` member.
struct CaseName {
  template <class Param>
  std::string operator()(const testing::TestParamInfo<Param>& testCase) const {
    return testCase.param.name;
  }
};

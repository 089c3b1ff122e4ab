/*
 * These tests run the spin history at three levels against real files in a scratch folder: the
 * store on its SQLite file, the history that queues spins and writes them from there, and the CSV
 * export. Spins come from one helper that derives them from a number, so an expected record or
 * total can be worked out by hand. The store tests collect its reports in a list and check that it
 * stays empty or holds just the expected line. Inner blocks matter throughout: a store or history
 * has to be destroyed before the same file is opened again or exported.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/db/SqliteDatabase.h"
#include "platform/fs/ScratchDir.h"
#include "platform/log/Debug.h"
#include "slot/history/HistoryCsv.h"
#include "slot/history/SpinHistory.h"
#include "slot/history/SpinHistoryStore.h"

namespace Zelto {
namespace {

// Everything that varies follows from n, so a test can call this again to get an expected value.
// For n = 3 the lines pay 10 and the balance goes from 1003 to 1003 - 6 + 10 = 1007; for n = 5 the
// scatters pay 4 and 5 free spins are won; n = 0 gets both wins. The id is left unset, since the
// store assigns it.
SpinRecord HistorySpin(const std::string& account, std::int32_t n) {
  SpinRecord spin;
  spin.time = 1'780'000'000 + n;
  spin.account = account;
  spin.machine = "Slot_3X5";
  spin.lineBet = 2;
  spin.lines = 3;
  spin.played = {0, 1, 2};
  spin.bet = 6;
  spin.stops = {n % 7, 3, 0, 11, 4};
  spin.lineWin = n % 3 == 0 ? 10 : 0;
  spin.scatterWin = n % 5 == 0 ? 4 : 0;
  spin.freeSpinsWon = n % 5 == 0 ? 5 : 0;
  spin.balanceBefore = 1000 + n;
  spin.balanceAfter = 1000 + n - 6 + spin.lineWin + spin.scatterWin;
  return spin;
}

// Collects what a store reports instead of the error log.
struct HistoryNotes {
  std::vector<std::string> lines;
  // The report callback keeps a pointer to this object, so the notes must be declared before the
  // store that uses them and must not be moved. The short busy timeout limits how long an open
  // waits on a file that another connection has locked.
  SpinHistoryStore::Options Options(std::int32_t kept = SpinHistoryStore::kKeptPerAccount) {
    SpinHistoryStore::Options options;
    options.keptPerAccount = kept;
    options.busyTimeout = std::chrono::milliseconds(20);
    options.report = [this](const std::string& line) { lines.push_back(line); };
    return options;
  }
};

// Directory iteration has no defined order, so the names are sorted to give the same list on each
// run.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path().filename());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(SpinHistoryStore, KeepsEverySpinAndGivesTheNewestFirstWithTotals) {
  ScratchDir dir;
  HistoryNotes notes;
  std::vector<SpinRecord> spins;
  for (std::int32_t n = 1; n <= 6; ++n) spins.push_back(HistorySpin(n % 2 == 0 ? "a@example.com" : "b@example.com", n));
  {
    auto store = SpinHistoryStore::Open(dir / "history.sqlite", notes.Options());
    ASSERT_TRUE(store) << store.Error().ToString();
    ASSERT_TRUE((*store)->Append(spins));
  }
  // Read back from the file by a new connection, as the next start would.
  auto store = SpinHistoryStore::Open(dir / "history.sqlite", notes.Options());
  ASSERT_TRUE(store);
  auto recent = (*store)->Recent("a@example.com", 2);
  ASSERT_TRUE(recent);
  ASSERT_EQ(recent->size(), 2u);
  // The sixth spin belongs to a@, as 6 is even. Ids count from 1 in the order of appending across
  // all accounts, so the expected record needs id 6 before the full comparison.
  SpinRecord newest = spins[5];
  newest.id = 6;
  EXPECT_EQ((*recent)[0], newest);
  // Id 5 went to b@, so the next newest spin of a@ is 4.
  EXPECT_EQ((*recent)[1].id, 4);
  // a@: spins 2, 4 and 6: three bets of 6; 6 pays 10 on its lines.
  EXPECT_EQ(*(*store)->Totals("a@example.com"), (SpinTotals{3, 18, 10, 0}));
  // b@: spins 1, 3 and 5: 3 pays 10, 5 pays 4 by scatters and 5 free spins.
  EXPECT_EQ(*(*store)->Totals("b@example.com"), (SpinTotals{3, 18, 14, 5}));
  EXPECT_EQ(*(*store)->Totals("nobody"), SpinTotals{});
  EXPECT_TRUE(notes.lines.empty());
}

TEST(SpinHistoryStore, KeepsTheNewestSpinsOfEachAccountOnly) {
  ScratchDir dir;
  HistoryNotes notes;
  auto store = SpinHistoryStore::Open(dir / "history.sqlite", notes.Options());
  ASSERT_TRUE(store);
  // One more than the limit in one batch, and then one: the two oldest go. The other account's
  // spins are not counted against it.
  std::vector<SpinRecord> spins;
  // The bound is inclusive: with a limit of K this makes K + 1 spins, which get ids 1 to K + 1.
  // The spin of b takes K + 2 and the later one of a takes K + 3, so a is left with 3 to K + 1 and
  // K + 3, which is K spins.
  for (std::int32_t n = 0; n <= SpinHistoryStore::kKeptPerAccount; ++n) spins.push_back(HistorySpin("a", n));
  spins.push_back(HistorySpin("b", 0));
  ASSERT_TRUE((*store)->Append(spins));
  ASSERT_TRUE((*store)->Append(std::vector<SpinRecord>{HistorySpin("a", 1'000'000)}));
  EXPECT_EQ((*store)->Totals("a")->spins, SpinHistoryStore::kKeptPerAccount);
  EXPECT_EQ((*store)->Totals("b")->spins, 1);
  std::vector<std::int64_t> ids;
  // The ids are collected in the order of the visit, so the check on the front also relies on
  // ForEach going from oldest to newest.
  ASSERT_TRUE((*store)->ForEach([&ids](const SpinRecord& spin) {
    if (spin.account == "a") ids.push_back(spin.id);
  }));
  ASSERT_EQ(ids.size(), static_cast<std::size_t>(SpinHistoryStore::kKeptPerAccount));
  EXPECT_EQ(ids.front(), 3);  // 1 and 2 were the oldest
  EXPECT_EQ((*store)->Recent("a", 1)->front().time, HistorySpin("a", 1'000'000).time);
}

// Another process's connection on the history file, holding it as the case says.
enum class Intruder { Garbage, ExclusiveLock, WriteLock };

struct SetAsideCase {
  const char* name;
  Intruder intruder;
  // The same word is expected in the reported line and in the new file name.
  const char* kind;  // the suffix of the file set aside
};

class HistorySetAside : public ::testing::TestWithParam<SetAsideCase> {};

TEST_P(HistorySetAside, AFileThatCannotBeUsedIsSetAsideAndANewOneBegins) {
  const SetAsideCase& c = GetParam();
  ScratchDir dir;
  const std::filesystem::path file = dir / "history.sqlite";
  HistoryNotes notes;
  {
    // The first store makes a valid file with one row and closes before the intruder comes, so its
    // own connection can't be what blocks the second open.
    auto first = SpinHistoryStore::Open(file, notes.Options());
    ASSERT_TRUE(first);
    ASSERT_TRUE((*first)->Append(std::vector<SpinRecord>{HistorySpin("a", 1)}));
  }
  std::unique_ptr<SqliteDatabase> other;
  if (c.intruder == Intruder::Garbage) {
    // Write-ahead files left by the first store would belong to the old database, so they go
    // before the main file is overwritten. Removing a file that doesn't exist is not an error
    // here.
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
    // The readable tail lets the end of the test recognise these bytes in the file set aside.
    ScratchDir::WriteFile(file, std::string(4096, '\x5a') + "not a database at all");
  } else {
    auto opened = SqliteDatabase::Open(file.string());
    ASSERT_TRUE(opened);
    other = std::move(opened).Value();
    if (c.intruder == Intruder::ExclusiveLock) {
      // In the exclusive locking mode a connection keeps its locks once it has written.
      ASSERT_TRUE(
          other->Execute("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE spins SET time = time; "
                         "COMMIT;"));
    } else {
      // The transaction is left open on purpose: it holds the write lock until the connection is
      // destroyed at the end of the test, and the delete is never committed.
      ASSERT_TRUE(other->Execute("BEGIN IMMEDIATE; DELETE FROM spins;"));
    }
  }

  // The intruder's connection is still alive here, so the store has to begin anew while the old
  // file is in use.
  auto store = SpinHistoryStore::Open(file, notes.Options());
  ASSERT_TRUE(store) << store.Error().ToString();
  ASSERT_EQ(notes.lines.size(), 1u);
  EXPECT_NE(notes.lines[0].find(std::string("is ") + c.kind), std::string::npos) << notes.lines[0];
  EXPECT_NE(notes.lines[0].find("set aside as history.sqlite." + std::string(c.kind) + "-"), std::string::npos)
      << notes.lines[0];
  // The new file is empty and takes spins; the old one lies beside it.
  EXPECT_EQ((*store)->Totals("a")->spins, 0);
  ASSERT_TRUE((*store)->Append(std::vector<SpinRecord>{HistorySpin("a", 2)}));
  EXPECT_EQ((*store)->Totals("a")->spins, 1);
  const auto files = FilesIn(dir.path());
  // The set-aside database may have companions with the same prefix, ending in -wal and -shm; the
  // search passes over them to find the main file.
  const auto aside = std::find_if(files.begin(), files.end(), [&c](const std::filesystem::path& name) {
    return name.string().starts_with(std::string("history.sqlite.") + c.kind + "-") &&
           !name.string().ends_with("-wal") && !name.string().ends_with("-shm");
  });
  ASSERT_NE(aside, files.end());
  if (c.intruder == Intruder::Garbage) {
    EXPECT_TRUE(ScratchDir::ReadFile(dir.path() / *aside).ends_with("not a database at all")) << *aside;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HistorySetAside,
                         ::testing::Values(SetAsideCase{"Garbage", Intruder::Garbage, "damaged"},
                                           SetAsideCase{"ExclusiveLock", Intruder::ExclusiveLock, "locked"},
                                           SetAsideCase{"WriteLock", Intruder::WriteLock, "locked"}),
                         [](const ::testing::TestParamInfo<SetAsideCase>& param) {
                           // The case name becomes part of the test name, so it may hold only
                           // letters, digits and underscores.
                           return std::string(param.param.name);
                         });

TEST(SpinHistoryStore, AFolderThatCannotHoldTheFileIsAnError) {
  ScratchDir dir;
  HistoryNotes notes;
  // Setting a file aside can't help when its folder is missing, so the open has to return an
  // error.
  auto store = SpinHistoryStore::Open(dir / "no" / "such" / "history.sqlite", notes.Options());
  EXPECT_FALSE(store);
}

TEST(SpinHistory, EverySpinRecordedBeforeTheHistoryEndsIsWritten) {
  ScratchDir dir;
  const std::filesystem::path file = dir / "history.sqlite";
  constexpr std::int32_t kHistorySpins = 300;
  {
    SpinHistory history(file);
    for (std::int32_t n = 0; n < kHistorySpins; ++n) history.Record(HistorySpin("a", n));
    // Gone at once, as at quit: the writer still has spins waiting.
  }
  SpinHistory again(file);
  // Each of the 300 spins must have reached the file by the time the first history's destructor
  // returned.
  EXPECT_EQ(again.Totals("a").spins, kHistorySpins);
  const auto recent = again.Recent("a", 3);
  ASSERT_EQ(recent.size(), 3u);
  EXPECT_EQ(recent[0].time, HistorySpin("a", kHistorySpins - 1).time);
}

TEST(SpinHistory, AReadSeesTheSpinsRecordedBeforeIt) {
  ScratchDir dir;
  SpinHistory history(dir / "history.sqlite");
  for (std::int32_t n = 0; n < 5; ++n) {
    history.Record(HistorySpin("a", n));
    // There is no wait between recording and reading, so the read itself must take in the spins
    // still queued. After the spin n = 2 it returns three, the newest with a balance of 1002
    // before it.
    const auto recent = history.Recent("a", 10);
    ASSERT_EQ(recent.size(), static_cast<std::size_t>(n + 1));
    EXPECT_EQ(recent.front().balanceBefore, 1000 + n);
  }
}

TEST(SpinHistory, WithoutAFileItLogsOnceAndKeepsNothing) {
  ScratchDir dir;
  std::vector<std::string> errors;
  const int id = Debug::AddLogCallback([&errors](const std::string& message, const std::string&, LogType type) {
    if (type == LogType::Error) errors.push_back(message);
  });
  {
    SpinHistory history(dir / "missing" / "history.sqlite");
    history.Record(HistorySpin("a", 1));
    EXPECT_TRUE(history.Recent("a", 10).empty());
    EXPECT_EQ(history.Totals("a"), SpinTotals{});
  }
  // The callback refers to a local list, so it must be removed before the test ends. It stays
  // until the history is destroyed, so an error logged on the way out would be counted too.
  Debug::RemoveLogCallback(id);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("Spin history: no spins are kept")) << errors[0];
}

struct CsvCase {
  const char* text;
  const char* field;
};

TEST(HistoryCsv, TextFieldsAreQuotedAndNeverReadAsFormulas) {
  // Two rules combine here. A leading =, +, - or @ gets an apostrophe in front, while an @ further
  // in is left alone. A field with a comma, quote or line break is then quoted and its inner
  // quotes doubled, so the apostrophe ends up inside the quotes.
  const CsvCase cases[] = {
      {"Slot_3X5", "Slot_3X5"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
      {"+1", "'+1"},
      {"-1", "'-1"},
      {"@sum", "'@sum"},
      {"me@example.com", "me@example.com"},
  };
  for (const CsvCase& c : cases) EXPECT_EQ(CsvText(c.text), c.field) << c.text;
}

TEST(HistoryCsv, TheExportListsEverySpinOldestFirst) {
  ScratchDir dir;
  {
    SpinHistory history(dir / "history.sqlite");
    SpinRecord jackpot = HistorySpin("a,b@example.com", 3);
    jackpot.jackpotType = 3;
    jackpot.jackpotWin = 1000;
    jackpot.freeSpin = true;
    // The balance after the spin was already worked out with the bet of 6, so the row shows a bet
    // of 0 and still 1007.
    jackpot.bet = 0;
    history.Record(jackpot);
    history.Record(HistorySpin("c@example.com", 4));
  }
  // The history has been destroyed by now, so both spins are in the file the export reads.
  ASSERT_TRUE(ExportHistoryCsv(dir / "history.sqlite", dir / "out.csv"));
  const std::string expected =
      HistoryCsvHeader() + "\r\n" +
      "1,2026-05-28T20:26:43Z,\"a,b@example.com\",Slot_3X5,2,3,0,1,3 3 0 11 4,10,0,0,Mega,1000,1003,1007\r\n" +
      "2,2026-05-28T20:26:44Z,c@example.com,Slot_3X5,2,3,6,0,4 3 0 11 4,0,0,0,None,0,1004,998\r\n";
  EXPECT_EQ(ScratchDir::ReadFile(dir / "out.csv"), expected);
  EXPECT_EQ(HistoryCsvHeader(),
            "id,time,account,machine,line_bet,lines,bet,free_spin,stops,line_win,scatter_win,free_spins_won,jackpot,"
            "jackpot_win,balance_before,balance_after");
}

TEST(HistoryCsv, AnUnwritablePathIsAnErrorNamingIt) {
  ScratchDir dir;
  const auto exported = ExportHistoryCsv(dir / "history.sqlite", dir / "no" / "folder" / "out.csv");
  ASSERT_FALSE(exported);
  EXPECT_NE(exported.Error().ToString().find("out.csv"), std::string::npos) << exported.Error().ToString();
}

}  // namespace
}  // namespace Zelto

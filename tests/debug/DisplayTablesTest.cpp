/*
 * Drives the DisplayTables viewer through engine frames and checks what it draws and logs. The
 * drawing tests load static tables from encoded bytes, add a viewer, run a frame and then read the
 * calls the recording backend kept. The presenter clears those calls at the start of each GUI
 * pass, so a check sees just the last frame. The self test's output is read through a log callback
 * instead, and compared line by line or searched by section heading.
 */
#include "tables/TableTestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

#include "debug/DisplayTables.h"
#include "debug/support/RecordingGui.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"

namespace {

// Collects the plain log lines while it lives.
class LogLines {
public:
  // The callback holds this object's address, which is why copying is deleted and the destructor
  // unregisters it. m_Lines is declared before m_Id, so the list already exists when the callback
  // is registered.
  LogLines()
      : m_Id(Debug::AddLogCallback([this](const std::string& message, const std::string&, LogType type) {
          // Warnings and errors are left out, so they cannot shift the sequence that the self
          // test's output is compared with.
          if (type == LogType::Log) m_Lines.push_back(message);
        })) {}
  ~LogLines() { Debug::RemoveLogCallback(m_Id); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  const std::vector<std::string>& Lines() const { return m_Lines; }

private:
  std::vector<std::string> m_Lines;
  int m_Id;
};

// The four section headings of one table in the order the self test logs them. Tests pick them by
// position: 0 all records, 1 the lookup by index, 2 the lookup by sample key, 3 the list.
// "AddUserTable" gives " < ---AddUserTable Dictionary --->" first.
std::vector<std::string> Headings(const std::string& className) {
  return {" < ---" + className + " Dictionary --->", " < ---" + className + " Dictionary Index --->",
          " < ---" + className + " Dictionary Key --->", " < ---" + className + " List --->"};
}

ItemInfo MakeItem(int id, float health, std::string name) {
  ItemInfo item;
  item.SetID(id);
  item.SetAddHealth(health);
  item.SetName(std::move(name));
  return item;
}

class DisplayTablesTest : public EmptyTablesTest {
protected:
  void SetUp() override {
    EmptyTablesTest::SetUp();
    Debug::SetStderrEnabled(false);
    engine.SetPresenter(&presenter);
  }
  void TearDown() override {
    Debug::SetStderrEnabled(true);
    EmptyTablesTest::TearDown();
  }

  DisplayTables& AddViewer() { return GameObject::Create("Tables").AddComponent<DisplayTables>(); }

  // Presses the button with that caption in the next frame.
  void Press(const std::string& caption) {
    // The backend answers true for this caption for as long as it stays in the set, so it is
    // cleared after one frame; otherwise later frames would press it again. Tests read Cells()
    // right after this, so the table has to be drawn in the same frame as the press.
    gui.click = {caption};
    engine.Frame();
    gui.click.clear();
  }

  // The texts of the grid's cells, as the last frame drew them.
  std::vector<std::string> Cells() const { return gui.TextsOf("TextField"); }

  Engine engine;
  RecordingGuiBackend gui;
  // Keeps a reference to gui, which is declared above it and so outlives it.
  RecordingGuiPresenter presenter{gui};
};

TEST_F(DisplayTablesTest, FourteenButtonsInABoxedScrollingRow) {
  AddViewer();
  engine.Frame();

  const auto buttons = gui.Of("Button");
  std::vector<std::string> captions;
  for (const auto& button : buttons) {
    captions.push_back(button.text);
    EXPECT_EQ(button.size, (Vector2{200, 30}));
  }
  EXPECT_EQ(captions,
            (std::vector<std::string>{"AddUser", "Chip", "Common", "Enemy", "Item", "Level", "Localizing", "Player",
                                      "PlayerInfo", "PokerCard", "PokerMaker", "StoreItem", "TempPlayer", "TempRoom"}));
  // The button row is the first area drawn; the grid of a shown table is the second, at index 1 in
  // the tests below.
  const auto area = gui.Of("Area").at(0);
  EXPECT_EQ(area.rect, (Rect{0, 35, 980, 80}));
  EXPECT_EQ(area.style, GuiStyle::Box());
  const auto scroll = gui.Of("ScrollView").at(0);
  EXPECT_TRUE(scroll.horizontalBars && scroll.verticalBars);
  EXPECT_EQ(gui.Of("BeginH").at(0).style, GuiStyle::Button());
  EXPECT_TRUE(gui.Of("Area").size() == 1u) << "no table is shown before a button is pressed";
}

TEST_F(DisplayTablesTest, APressedButtonShowsItsTableAloneAndStaysOnASecondPress) {
  // One record per table with different keys, 7 and 3, so the first cell alone tells which table
  // is on screen.
  ASSERT_TRUE(ItemTable::LoadFromBytes(EncodeEntries<ItemInfo>({{7, MakeItem(7, 1.5f, "Sword")}})));
  LevelInfo level;
  level.SetID(3);
  ASSERT_TRUE(LevelTable::LoadFromBytes(EncodeEntries<LevelInfo>({{3, level}})));
  auto& viewer = AddViewer();
  engine.Frame();

  Press("Item");
  EXPECT_TRUE(viewer.canShowItem);
  // The empty second cell is the spacer between the key and the fields. Floats appear without
  // padding zeros: 1.5f as "1.5" and an unset value as "0".
  EXPECT_EQ(Cells(), (std::vector<std::string>{"Key: 7", "", "ID: 7", "AddHealth: 1.5", "AddAttack: 0", "AddDefense: 0",
                                               "Name: Sword"}));

  Press("Level");
  EXPECT_FALSE(viewer.canShowItem);
  EXPECT_TRUE(viewer.canShowLevel);
  EXPECT_EQ(viewer.ShownTable(), "Level");
  EXPECT_EQ(Cells(),
            (std::vector<std::string>{"Key: 3", "", "ID: 3", "AddHealth: 0", "AddAttack: 0", "AddDefense: 0"}));

  // The buttons select and do not toggle: pressing the shown table's button again must not hide
  // it.
  Press("Level");
  EXPECT_EQ(viewer.ShownTable(), "Level");
  engine.Frame();
  EXPECT_EQ(Cells().front(), "Key: 3") << "the grid stays without further presses";
}

TEST_F(DisplayTablesTest, GridRowsAreBoxedGroupsOfFixedSizeCellsInLoadOrder) {
  // Zeta is loaded before Alpha so that load order and sorted order differ; a grid sorted by key
  // would fail here.
  ASSERT_TRUE(ChipTable::LoadFromBytes(
      EncodeEntries<ChipInfo>({{"Zeta", MakeChip("Zeta", 1)}, {"Alpha", MakeChip("Alpha", 2)}})));
  auto& viewer = AddViewer();
  engine.Frame();
  viewer.ShowTable("Chip");
  engine.Frame();

  const auto area = gui.Of("Area").at(1);
  EXPECT_EQ(area.rect, (Rect{0, 120, 980, 500}));
  EXPECT_EQ(area.style, GuiStyle::Box());
  const auto scroll = gui.Of("ScrollView").at(1);
  EXPECT_TRUE(scroll.horizontalBars && scroll.verticalBars);
  EXPECT_EQ(gui.Of("BeginV").at(0).style, GuiStyle::Box());
  EXPECT_EQ(gui.Of("BeginH").size(), 3u) << "the button row and one row per record";

  const auto fields = gui.Of("TextField");
  // A chip row has seven cells: the key, the spacer, the ID and Chip0 to Chip3. Two rows make 14,
  // and the second row starts at index 7.
  ASSERT_EQ(fields.size(), 14u);
  EXPECT_EQ(fields[0].text, "Key: Zeta");
  EXPECT_EQ(fields[7].text, "Key: Alpha");
  EXPECT_EQ(fields[0].size, (Vector2{200, 30}));
  EXPECT_EQ(fields[1].size, (Vector2{30, 30}));
  EXPECT_EQ(fields[2].text, "ID: Zeta");
  EXPECT_EQ(fields[3].text, "Chip0: 1");
  EXPECT_EQ(fields[3].size, (Vector2{150, 30}));
}

TEST_F(DisplayTablesTest, AnEmptyTableShowsAnEmptyGridArea) {
  auto& viewer = AddViewer();
  engine.Frame();
  viewer.ShowTable("Common");
  engine.Frame();

  ASSERT_EQ(gui.Of("Area").size(), 2u);
  // Searches the raw call list, not Of("Area"), because the check needs the call that directly
  // follows the grid's area.
  const auto gridArea = std::find_if(gui.calls.begin(), gui.calls.end(), [](const auto& call) {
    return call.kind == "Area" && call.rect == Rect{0, 120, 980, 500};
  });
  ASSERT_NE(gridArea, gui.calls.end());
  // The area is closed at once: without records not even the scroll view is opened.
  EXPECT_EQ(std::next(gridArea)->kind, "End");
  EXPECT_TRUE(Cells().empty());
}

TEST_F(DisplayTablesTest, LocalizingRowsHaveTheFourLanguagesAndNoId) {
  LocalizingInfo menu;
  menu.SetKorea("메뉴");
  menu.SetEnglish("Menu");
  menu.SetJapan("メニュー");
  menu.SetChina("菜单");
  ASSERT_TRUE(LocalizingTable::LoadFromBytes(EncodeEntries<LocalizingInfo>({{"Menu", menu}})));
  auto& viewer = AddViewer();
  engine.Frame();
  viewer.ShowTable("Localizing");
  engine.Frame();

  EXPECT_EQ(Cells(), (std::vector<std::string>{"Key: Menu", "", "Korea: 메뉴", "English: Menu", "Japan: メニュー",
                                               "China: 菜单"}));
}

TEST_F(DisplayTablesTest, PasswordsAreMaskedAndTypingChangesNothing) {
  AddUserInfo user;
  user.SetID(100001);
  user.Setpassword("hunter2secret");
  user.Setemailaddress("a@example.com");
  ASSERT_TRUE(AddUserTable::LoadFromBytes(EncodeEntries<AddUserInfo>({{100001, user}})));
  auto& viewer = AddViewer();
  engine.Frame();
  viewer.ShowTable("AddUser");
  // From here on each text field appends this to the string it is given and reports a change, as a
  // user typing would.
  gui.typed = "typed";
  engine.Frame();
  // The recorder notes a cell's text before it appends to it, so typing that was kept would show
  // up only in this second frame.
  engine.Frame();

  const auto cells = Cells();
  // The mask has eight characters while the password has thirteen, so it does not give away the
  // length.
  EXPECT_NE(std::find(cells.begin(), cells.end(), "password: ********"), cells.end());
  EXPECT_NE(std::find(cells.begin(), cells.end(), "emailaddress: a@example.com"), cells.end());
  for (const auto& cell : cells) {
    EXPECT_EQ(cell.find("hunter2"), std::string::npos);
    EXPECT_EQ(cell.find("typed"), std::string::npos);
  }
  EXPECT_EQ(AddUserTable::GetByKey(100001)->m_emailaddress, "a@example.com");
}

TEST_F(DisplayTablesTest, UnknownTableNamesChangeNothing) {
  auto& viewer = AddViewer();
  ASSERT_TRUE(viewer.ShowTable("Item"));
  // Names are matched with their case. A refused name returns false and leaves the current
  // selection alone, while Init clears it.
  EXPECT_FALSE(viewer.ShowTable("item"));
  EXPECT_EQ(viewer.ShownTable(), "Item");
  viewer.Init();
  EXPECT_EQ(viewer.ShownTable(), std::nullopt);
}

TEST_F(DisplayTablesTest, SelfTestLogsEverySectionAndSkipsOnlyWhatIsMissing) {
  // Korean is the sample key and is loaded second, so the index section, which logs the first
  // record, and the key section must print different records.
  ASSERT_TRUE(ChipTable::LoadFromBytes(
      EncodeEntries<ChipInfo>({{"Other", MakeChip("Other", 5)}, {"Korean", MakeChip("Korean", 9)}})));
  // Dog is not the sample key for this table, so its key section has to stay empty without logging
  // an error.
  ASSERT_TRUE(StoreItemTable::LoadFromBytes(EncodeEntries<StoreItemInfo>({{"Dog", StoreItemInfo{}}})));
  ErrorLog errors;
  LogLines log;
  AddViewer().TestExample();

  std::vector<std::string> expected;
  auto append = [&](std::vector<std::string> lines) { expected.insert(expected.end(), lines.begin(), lines.end()); };
  // Builds the expected lines in the catalog's table order, so the self test must visit the tables
  // in that order too.
  ForEachTableRecordType([&]<class Record>(std::type_identity<Record>) {
    const auto headings = Headings(DataTable<Record>::ClassName());
    if constexpr (std::is_same_v<Record, ChipInfo>) {
      const std::string other = "m_ID = Other,m_Chip0 = 5,m_Chip1 = 0,m_Chip2 = 0,m_Chip3 = 0,";
      const std::string korean = "m_ID = Korean,m_Chip0 = 9,m_Chip1 = 0,m_Chip2 = 0,m_Chip3 = 0,";
      append({headings[0], "Key = Other, " + other, "Key = Korean, " + korean, headings[1], other, headings[2], korean,
              headings[3], other, korean});
    } else if constexpr (std::is_same_v<Record, StoreItemInfo>) {
      const std::string dog = "m_ID = ,m_Explaination = ,m_Price = 0,";
      // headings[2] is followed directly by headings[3], because the sample key finds nothing.
      append({headings[0], "Key = Dog, " + dog, headings[1], dog, headings[2], headings[3], dog});
    } else {
      append(headings);
    }
  });
  EXPECT_EQ(log.Lines(), expected);
  // The streamed front() is evaluated only when the check fails, and then the list has at least
  // one line.
  EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front();
}

TEST_F(DisplayTablesTest, SelfTestRunsOnceBeforeTheFirstFrame) {
  // Listens before the viewer exists, so a run as early as its creation would be counted as well.
  LogLines log;
  AddViewer();
  engine.RunFrames(3);
  // This heading is logged once per run, so its count is the number of runs over three frames.
  EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), Headings("AddUserTable")[0]), 1);
}

TEST_F(DisplayTablesTest, EverySampleKeyIsFoundInTheShippedTables) {
  const auto savedRoots = Resources::Roots();
  Resources::SetRoots({SLOTS_BUILT_ASSETS_DIR});
  // A failed ASSERT leaves only the lambda, so the resource roots, which are shared state, are
  // still restored on the next line.
  ForEachTableRecordType([]<class Record>(std::type_identity<Record>) { ASSERT_TRUE(DataTable<Record>::InitTable()); });
  Resources::SetRoots(savedRoots);
  LogLines log;
  AddViewer().TestExample();

  ForEachTableRecordType([&]<class Record>(std::type_identity<Record>) {
    const auto heading = std::find(log.Lines().begin(), log.Lines().end(), Headings(DataTable<Record>::ClassName())[2]);
    ASSERT_NE(heading, log.Lines().end());
    ASSERT_NE(std::next(heading), log.Lines().end());
    // The line after the key heading must be a record. If the sample key were missing, the list
    // heading would follow at once, and it contains " < ---".
    EXPECT_EQ(std::next(heading)->find(" < ---"), std::string::npos)
        << Record::kTableName << ": nothing logged under the sample key";
  });
}

}  // namespace

/*
 * Draws a debug browser for the data tables: a button per table name and a grid of the chosen
 * table's records. A flag per table says whether its grid is shown; the buttons and ShowTable both
 * go through ShowTableAt, which clears the flags before it sets one. Flags, names and record types
 * are matched by position alone, so the three have to keep the same order. OnGUI handles the
 * buttons first, so a click shows in the same pass.
 */
#include "debug/DisplayTables.h"

#include <array>
#include <string>

#include "debug/TableGridText.h"
#include "debug/TableSelfTest.h"
#include "platform/gui/DebugGui.h"
#include "tables/DataTables.h"

namespace {

// The flags in load order, so the n-th flag belongs to the n-th table of the catalogue.
constexpr std::array<bool DisplayTables::*, kTableCount> kShowFlags{
    &DisplayTables::canShowAddUser,    &DisplayTables::canShowChip,       &DisplayTables::canShowCommon,
    &DisplayTables::canShowEnemy,      &DisplayTables::canShowItem,       &DisplayTables::canShowLevel,
    &DisplayTables::canShowLocalizing, &DisplayTables::canShowPlayer,     &DisplayTables::canShowPlayerInfo,
    &DisplayTables::canShowPokerCard,  &DisplayTables::canShowPokerMaker, &DisplayTables::canShowStoreItem,
    &DisplayTables::canShowTempPlayer, &DisplayTables::canShowTempRoom};

constexpr float kButtonWidth = 200.0f;
constexpr float kButtonHeight = 30.0f;
constexpr float kKeyCellWidth = 200.0f;
constexpr float kSpacerWidth = 30.0f;
constexpr float kFieldCellWidth = 150.0f;
constexpr float kCellHeight = 30.0f;
constexpr Vector2 kFillArea{0.0f, 0.0f};

// The grid's cells only display: whatever is typed into them is dropped.
void ShowText(const std::string& text, float width) { DebugGui::TextField(text, width, kCellHeight); }

// The area is opened and closed even for an empty table, which then shows as a bare box. Begin and
// End calls have to stay paired, innermost closed first.
template <class Record>
void DrawGrid(const Rect& area, Vector2& scroll) {
  const auto& table = DataTable<Record>::GetAll();
  DebugGui::BeginArea(area, GuiStyle::Box());
  if (!table.Empty()) {
    DebugGui::BeginScrollView(scroll, kFillArea, true, true);
    DebugGui::BeginVertical(GuiStyle::Box());
    for (const auto& entry : table) {
      DebugGui::BeginHorizontal(GuiStyle::Box());
      ShowText(GridKeyText(entry.key), kKeyCellWidth);
      ShowText("", kSpacerWidth);
      for (const std::string& cell : GridFieldTexts(entry.record)) ShowText(cell, kFieldCellWidth);
      DebugGui::EndHorizontal();
    }
    DebugGui::EndVertical();
    DebugGui::EndScrollView();
  }
  DebugGui::EndArea();
}

}  // namespace

void DisplayTables::Init() {
  for (bool DisplayTables::*flag : kShowFlags) this->*flag = false;
}

// The index is a position in kShowFlags and must be below kTableCount.
void DisplayTables::ShowTableAt(size_t index) {
  Init();
  this->*kShowFlags[index] = true;
}

bool DisplayTables::ShowTable(std::string_view tableName) {
  const auto names = TableNames();
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == tableName) {
      ShowTableAt(i);
      return true;
    }
  }
  // An unknown name leaves the table on show as it was.
  return false;
}

std::optional<std::string_view> DisplayTables::ShownTable() const {
  for (size_t i = 0; i < kShowFlags.size(); ++i) {
    // If several flags are set, the first in load order is reported.
    if (this->*kShowFlags[i]) return TableNames()[i];
  }
  return std::nullopt;
}

void DisplayTables::TestExample() { LogAllTablesSelfTest(); }

void DisplayTables::Start() {
  // Clears the flags, so no grid is drawn until a table is chosen.
  Init();
  TestExample();
}

void DisplayTables::OnGUI() {
  DrawTableButtons();
  DrawShownTable();
}

void DisplayTables::DrawTableButtons() {
  DebugGui::BeginArea(m_rectSheet, GuiStyle::Box());
  DebugGui::BeginScrollView(m_scrollPosSheet, kFillArea, true, true);
  DebugGui::BeginHorizontal(GuiStyle::Button());
  const auto names = TableNames();
  for (size_t i = 0; i < names.size(); ++i) {
    if (DebugGui::Button(names[i], kButtonWidth, kButtonHeight)) ShowTableAt(i);
  }
  DebugGui::EndHorizontal();
  DebugGui::EndScrollView();
  DebugGui::EndArea();
}

void DisplayTables::DrawShownTable() {
  size_t index = 0;
  ForEachTableRecordType([&]<class Record>(std::type_identity<Record>) {
    // The index has to advance for each record type, shown or not, to stay in step with
    // kShowFlags, so the increment sits in the condition. The grids share one scroll position, so
    // a newly chosen table starts from the offset the last one left.
    if (this->*kShowFlags[index++]) DrawGrid<Record>(m_rectTable, m_scrollPosTable);
  });
}

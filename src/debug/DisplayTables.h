#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Rect.h"

// The on-screen table viewer: a row of fourteen buttons selects a data table, which is then
// drawn as a scrolling grid, one row per record in load order. Before its first frame it
// writes every table to the debug log as a self-test of the table accessors.
class DisplayTables : public Component {
public:
  Vector2 m_scrollPosSheet{0.0f};
  Vector2 m_scrollPosTable{0.0f};
  Rect m_rectSheet{0, 35, 980, 80};
  Rect m_rectTable{0, 120, 980, 500};
  // One per table, in load order; at most one is true.
  bool canShowAddUser = false;
  bool canShowChip = false;
  bool canShowCommon = false;
  bool canShowEnemy = false;
  bool canShowItem = false;
  bool canShowLevel = false;
  bool canShowLocalizing = false;
  bool canShowPlayer = false;
  bool canShowPlayerInfo = false;
  bool canShowPokerCard = false;
  bool canShowPokerMaker = false;
  bool canShowStoreItem = false;
  bool canShowTempPlayer = false;
  bool canShowTempRoom = false;

  // Hides every table.
  void Init();
  // Shows the named table ("AddUser", ... as on the buttons) and hides the others. False,
  // and nothing changes, for a name that is no table.
  bool ShowTable(std::string_view tableName);
  // The table whose grid is shown, if any.
  std::optional<std::string_view> ShownTable() const;

  void TestExample();

protected:
  void Start() override;
  void OnGUI() override;

private:
  void DrawTableButtons();
  void DrawShownTable();
  void ShowTableAt(size_t index);
};

/*
 * Builds the spin history window: a header, eight pressable rows, a notice for an empty history
 * and a totals line. The column table drives both headers and cells, so they line up. The cells
 * start empty and are handed to the HistoryWindowController row by row, and a press on a row goes
 * back to it as that row's index.
 */
#include <string>

#include "content/popups/PopupShell.h"
#include "content/popups/PopupWidgets.h"
#include "content/popups/WindowTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slot_ui/popups/HistoryWindowController.h"

using namespace PopupWidgets;

namespace {

constexpr Vector2 kHistoryPanel{1240.0f, 840.0f};
constexpr int kHistoryRows = 8;
constexpr float kHistoryRowHeight = 62.0f;
// Rows are 62 high at a pitch of 68, which leaves a gap of 6 between them.
constexpr float kHistoryRowPitch = 68.0f;
constexpr float kHistoryRowWidth = 1120.0f;

// The columns of a row: the centre of each, its width and alignment, and its header.
struct HistoryColumn {
  const char* name;
  const char* header;
  float x;
  float width;
  TextAnchor alignment;
};
// The cells of row i are named after their column and the row: "historyWin0".
constexpr HistoryColumn kHistoryColumns[] = {
    {"historyTime", "TIME (UTC)", -395.0f, 300.0f, TextAnchor::MiddleLeft},
    {"historyMachine", "MACHINE", -120.0f, 240.0f, TextAnchor::MiddleCenter},
    {"historyBet", "BET", 70.0f, 140.0f, TextAnchor::MiddleRight},
    {"historyWin", "WIN", 265.0f, 230.0f, TextAnchor::MiddleRight},
    {"historyBalance", "BALANCE", 460.0f, 160.0f, TextAnchor::MiddleRight},
};

// Rows are centred on the panel, so a column's x means the same inside a row as it does for the
// header.
Text& HistoryCell(GameObject& row, int index, const HistoryColumn& column, Color color, bool bold = false) {
  return Label(row, column.name + std::to_string(index), "", {column.x, 0.0f}, {column.width, kHistoryRowHeight},
               {.fontSize = 28, .color = color, .bold = bold, .alignment = column.alignment});
}

}  // namespace

GameObject& BuildHistoryWindow() {
  WindowShell shell = MakeWindowShell("HistoryWindowPrefab", kHistoryPanel, PopOptions());
  auto& history = shell.root.AddComponent<Zelto::HistoryWindowController>();
  AddTitle(shell, "SPIN HISTORY");
  AddCloseCross(shell, history);
  const Ref<Zelto::HistoryWindowController> self(&history);

  const float top = kHistoryPanel.y / 2.0f;
  const float headerY = top - 140.0f;
  for (const HistoryColumn& column : kHistoryColumns) {
    Label(shell.panel, std::string(column.name) + "Header", column.header, {column.x, headerY}, {column.width, 40.0f},
          {.fontSize = 24, .color = kSoft, .bold = true, .alignment = column.alignment});
  }
  for (int i = 0; i < kHistoryRows; ++i) {
    // With the header at 280, row 0 is at 218 and row 7 at 218 - 7 * 68 = -258.
    const float y = headerY - 62.0f - static_cast<float>(i) * kHistoryRowPitch;
    Image& face = Well(shell.panel, "historyRow" + std::to_string(i), {0.0f, y}, {kHistoryRowWidth, kHistoryRowHeight});
    // The whole row is the button, so its face has to catch the pointer.
    face.raycastTarget = true;
    GameObject& row = face.gameObject();
    Button& button = row.AddComponent<Button>();
    button.transition = SelectableTransition::ColorTint;
    // Copied for the handler, since i changes with the loop. It is the row's place on screen, 0 to
    // 7, not the number of a spin.
    const auto index = static_cast<std::size_t>(i);
    button.onClick.Add([self, index] {
      if (self) self->Row_Click(index);
    });
    Zelto::HistoryWindowController::Row cells;
    cells.root = &row;
    cells.time = &HistoryCell(row, i, kHistoryColumns[0], kSoft);
    cells.machine = &HistoryCell(row, i, kHistoryColumns[1], kCream);
    cells.bet = &HistoryCell(row, i, kHistoryColumns[2], kCream);
    cells.win = &HistoryCell(row, i, kHistoryColumns[3], kGold, true);
    cells.balance = &HistoryCell(row, i, kHistoryColumns[4], kCream);
    // Appended in loop order, so rows[index] is the row that Row_Click(index) speaks of.
    history.rows.push_back(cells);
  }
  // The notice lies across the rows' area: y 40 falls between row 2 at 82 and row 3 at 14. Shown
  // together with filled rows it would cover them.
  history.emptyText = &Label(shell.panel, "historyEmpty", "No spins yet. Spin the reels and they show up here.",
                             {0.0f, 40.0f}, {1000.0f, 60.0f}, {.fontSize = 32, .color = kSoft});
  // Measured from the bottom edge, at -420 + 104 = -316; the rule and the hint are placed relative
  // to it.
  const float totalsY = -top + 104.0f;
  Rule(shell.panel, {0.0f, totalsY + 34.0f}, kHistoryPanel.x - 160.0f);
  history.totalsText = &Label(shell.panel, "historyTotals", "", {0.0f, totalsY}, {1000.0f, 52.0f},
                              {.fontSize = 32, .color = kGold, .bold = true});
  history.hintText = &Label(shell.panel, "historyHint", "Press a spin to see it again", {0.0f, totalsY - 42.0f},
                            {800.0f, 36.0f}, {.fontSize = 22, .color = kSoft});
  return shell.root;
}

#include "content/popups/PopupShell.h"
#include "content/popups/PopupTemplates.h"
#include "content/popups/PopupWidgets.h"
#include "content/popups/WindowTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot_ui/popups/GridPlacer.h"
#include "slot_ui/popups/PayLineHelper.h"
#include "slot_ui/popups/PayTableController.h"
#include "slot_ui/popups/PayTableIcon.h"
#include "slot_ui/popups/PayTableSheet.h"

using namespace PopupWidgets;
using Zelto::Position;

namespace {

constexpr Vector2 kPageSize{1380.0f, 640.0f};
constexpr Vector2 kPayRowSize{430.0f, 190.0f};
constexpr Vector2 kLinePictureSize{150.0f, 130.0f};
constexpr Vector2 kLineCellSize{22.0f, 18.0f};

constexpr const char* kRulesText =
    "Pay lines pay from the leftmost reel to the right, for the symbols named in a row.\n"
    "Each selected line pays its best row times the line bet.\n"
    "Scatter symbols pay anywhere in the window and can award free spins.\n"
    "Wild symbols stand in for the symbols that allow it.\n"
    "Fill the window with one symbol to win a jackpot.";

GameObject& Page(GameObject& panel, const std::string& name, const std::string& heading) {
  GameObject& page = Element(panel, name, {0.0f, -30.0f}, kPageSize);
  Label(page, "heading", heading, {0.0f, kPageSize.y / 2.0f - 26.0f}, {800.0f, 44.0f},
        {.fontSize = 30, .color = kSoft, .bold = true});
  return page;
}

GameObject& Grid(GameObject& page, const std::string& name, Vector2 size, int columns, Vector2 cell, Vector2 spacing) {
  GameObject& grid = Element(page, name, {0.0f, -30.0f}, size);
  auto& placer = grid.AddComponent<Zelto::GridPlacer>();
  placer.columns = columns;
  placer.cellSize = cell;
  placer.spacing = spacing;
  return grid;
}

}  // namespace

GameObject& BuildPayTableWindow() {
  WindowShell shell = MakeWindowShell("PayTableWindowPrefab", {1500.0f, 920.0f},
                                      SlideOptions(Position::MiddleBottomOut, Position::MiddleBottomOut));
  auto& info = shell.root.AddComponent<Zelto::PayTableController>();
  AddTitle(shell, "PAY TABLE");
  AddCloseCross(shell, info);

  GameObject& pays = Page(shell.panel, "payTableTab", "SYMBOL PAYS PER LINE BET");
  GameObject& sheetGrid = Grid(pays, "payRows", {kPageSize.x, kPageSize.y - 70.0f}, 3, kPayRowSize, {20.0f, 14.0f});
  sheetGrid.AddComponent<Zelto::PayTableSheet>().iconRowPrefab = PopupPaths::kPayTableRow;

  GameObject& lines = Page(shell.panel, "payLinesTab", "PAY LINES");
  GameObject& lineGrid =
      Grid(lines, "payLinesGrid", {kPageSize.x, kPageSize.y - 70.0f}, 8, kLinePictureSize, {12.0f, 12.0f});
  info.payLinesGridParent = &lineGrid;
  info.payLineHelperPrefab = PopupPaths::kPayLineHelper;

  GameObject& rules = Page(shell.panel, "rulesTab", "HOW TO PLAY");
  Label(rules, "rules", kRulesText, {0.0f, -20.0f}, {1200.0f, 420.0f}, {.fontSize = 32, .color = kCream});

  info.tabs = {Ref<GameObject>(&pays), Ref<GameObject>(&lines), Ref<GameObject>(&rules)};
  const Ref<Zelto::PayTableController> self(&info);
  const float y = -shell.size.y / 2.0f + 70.0f;
  CandyButton(shell.panel, "prevTabButton", "< PREV", ArtHue::Blue, {-230.0f, y}, {240.0f, 80.0f}, [self] {
    if (self) self->PrevTab_Click();
  });
  CandyButton(shell.panel, "nextTabButton", "NEXT >", ArtHue::Blue, {230.0f, y}, {240.0f, 80.0f}, [self] {
    if (self) self->NextTab_Click();
  });
  return shell.root;
}

GameObject& BuildPayTableRow() {
  GameObject& row = GameObject::Create("payTableRow");
  row.AddComponent<RectTransform>().SetAnchoredRect({0.5f, 0.5f}, {0.0f, 0.0f}, kPayRowSize);
  auto& icon = row.AddComponent<Zelto::PayTableIcon>();
  Well(row, "back", {0.0f, 0.0f}, kPayRowSize);
  Image& picture = Element(row, "icon", {-kPayRowSize.x / 2.0f + 90.0f, 0.0f}, {150.0f, 150.0f}).AddComponent<Image>();
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  icon.iconImage = &picture;
  const TextStyle style{.fontSize = 26, .color = kGold, .bold = true, .alignment = TextAnchor::MiddleLeft};
  const float x = 80.0f;
  icon.iconText_5 = &Label(row, "pay5", "", {x, 50.0f}, {250.0f, 40.0f}, style);
  icon.iconText_4 = &Label(row, "pay4", "", {x, 0.0f}, {250.0f, 40.0f}, style);
  icon.iconText_3 = &Label(row, "pay3", "", {x, -50.0f}, {250.0f, 40.0f}, style);
  return row;
}

GameObject& BuildPayLineHelper() {
  GameObject& picture = GameObject::Create("payLine");
  picture.AddComponent<RectTransform>().SetAnchoredRect({0.5f, 0.5f}, {0.0f, 0.0f}, kLinePictureSize);
  Well(picture, "back", {0.0f, 0.0f}, kLinePictureSize);
  auto& helper = picture.AddComponent<Zelto::PayLineHelper>();
  helper.imagePanel = PopupPaths::kPayLineCell;
  helper.Line = PopupPaths::kPayLineRow;
  helper.numberText = &Label(picture, "number", "", {0.0f, -kLinePictureSize.y / 2.0f + 16.0f}, {100.0f, 28.0f},
                             {.fontSize = 22, .color = kGold, .bold = true});
  return picture;
}

GameObject& BuildPayLineRow() {
  GameObject& row = GameObject::Create("payLineRow");
  row.AddComponent<RectTransform>().SetAnchoredRect({0.5f, 1.0f}, {0.0f, 0.0f}, {kLinePictureSize.x, kLineCellSize.y});
  return row;
}

GameObject& BuildPayLineCell() {
  GameObject& cell = GameObject::Create("payLineCell");
  cell.AddComponent<RectTransform>().SetAnchoredRect({0.5f, 0.5f}, {0.0f, 0.0f}, kLineCellSize);
  cell.AddComponent<Image>().raycastTarget = false;
  return cell;
}

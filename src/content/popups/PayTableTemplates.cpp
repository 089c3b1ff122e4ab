/*
 * Builds the pay table window and the pieces its pages are made of. The window holds an empty
 * pages area and the paging buttons, and its controller gets the paths of the pieces, not the
 * pieces themselves. A page has a heading and a body for entries; the entries are symbol rows,
 * notes and pay line pictures, and a picture is filled with cells. The pieces are made without a
 * parent and with empty texts, and their component keeps pointers to the parts to fill.
 */
#include "content/popups/PopupShell.h"
#include "content/popups/PopupTemplates.h"
#include "content/popups/PopupWidgets.h"
#include "content/popups/WindowTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot_ui/popups/PayLineHelper.h"
#include "slot_ui/popups/PayTableController.h"
#include "slot_ui/popups/PayTableIcon.h"
#include "slot_ui/popups/PayTableNote.h"
#include "slot_ui/popups/PayTablePage.h"

using namespace PopupWidgets;
using Zelto::Position;

namespace {

constexpr Vector2 kPanelSize{1500.0f, 920.0f};
// The pages fill the panel between the title's rule and the paging buttons; a page's heading
// takes its top, its entries the rest.
constexpr Vector2 kPagesCentre{0.0f, 0.0f};
constexpr Vector2 kPagesSize{1400.0f, 680.0f};
constexpr float kHeadingHeight = 48.0f;
// What the heading leaves: 680 - 48 - 12 = 620 high, where 12 is the gap between heading and
// entries.
constexpr Vector2 kBodySize{kPagesSize.x, kPagesSize.y - kHeadingHeight - 12.0f};
// The paging buttons' centre, -460 + 70 = -390. At a height of 80 they end at -350, 10 below the
// pages, whose bottom is at -340.
constexpr float kButtonsY = -kPanelSize.y / 2.0f + 70.0f;

constexpr Vector2 kPayRowSize{430.0f, 190.0f};
constexpr Vector2 kLinePictureSize{150.0f, 130.0f};
constexpr Vector2 kLineCellSize{22.0f, 18.0f};
constexpr Vector2 kNoteSize{1360.0f, 140.0f};

}  // namespace

GameObject& BuildPayTableWindow() {
  WindowShell shell = MakeWindowShell("PayTableWindowPrefab", kPanelSize,
                                      SlideOptions(Position::MiddleBottomOut, Position::MiddleBottomOut));
  auto& info = shell.root.AddComponent<Zelto::PayTableController>();
  AddTitle(shell, "PAY TABLE");
  AddCloseCross(shell, info);

  // Left empty here. Its size has to stay kPagesSize, because BuildPayTablePage computes its
  // positions from that constant.
  info.pagesParent = &Element(shell.panel, "pages", kPagesCentre, kPagesSize);
  info.pagePrefab = PopupPaths::kPayTablePage;
  info.iconRowPrefab = PopupPaths::kPayTableRow;
  info.payLineHelperPrefab = PopupPaths::kPayLineHelper;
  info.notePrefab = PopupPaths::kPayTableNote;
  info.pageNumberText =
      &Label(shell.panel, "pageNumber", "", {0.0f, kButtonsY}, {180.0f, 60.0f}, {.fontSize = 30, .color = kSoft});

  const Ref<Zelto::PayTableController> self(&info);
  // The two buttons reach inward to -110 and 110, and the page number between them is 180 wide, so
  // 20 stay free on both sides.
  CandyButton(shell.panel, "prevTabButton", "< PREV", ArtHue::Blue, {-230.0f, kButtonsY}, {240.0f, 80.0f}, [self] {
    if (self) self->PrevTab_Click();
  });
  CandyButton(shell.panel, "nextTabButton", "NEXT >", ArtHue::Blue, {230.0f, kButtonsY}, {240.0f, 80.0f}, [self] {
    if (self) self->NextTab_Click();
  });
  return shell.root;
}

GameObject& BuildPayTablePage() {
  GameObject& page = GameObject::Create("payTablePage");
  // The page stretches over its parent, but the heading and body below have fixed sizes. In a
  // parent of another size they would not follow.
  page.AddComponent<RectTransform>().SetAnchorsStretch();
  auto& parts = page.AddComponent<Zelto::PayTablePage>();
  parts.heading = &Label(page, "heading", "", {0.0f, kPagesSize.y / 2.0f - kHeadingHeight / 2.0f},
                         {kPagesSize.x - 100.0f, kHeadingHeight}, {.fontSize = 30, .color = kSoft, .bold = true});
  // Sits on the page's bottom edge: the centre is at -340 + 310 = -30 and the top at 280, with the
  // heading above it from 292 to 340.
  parts.body = &Element(page, "entries", {0.0f, -kPagesSize.y / 2.0f + kBodySize.y / 2.0f}, kBodySize);
  return page;
}

GameObject& BuildPayTableRow() {
  GameObject& row = GameObject::Create("payTableRow");
  row.AddComponent<RectTransform>().SetAnchoredRect({0.5f, 0.5f}, {0.0f, 0.0f}, kPayRowSize);
  auto& icon = row.AddComponent<Zelto::PayTableIcon>();
  Well(row, "back", {0.0f, 0.0f}, kPayRowSize);
  // Placed from the row's left edge: it covers -200 to -50, and the text starts just after it at
  // -45.
  Image& picture = Element(row, "icon", {-kPayRowSize.x / 2.0f + 90.0f, 0.0f}, {150.0f, 150.0f}).AddComponent<Image>();
  // Symbols needn't be square; this fits them into the box without distorting them.
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  icon.iconImage = &picture;
  icon.iconText = &Label(row, "pays", "", {80.0f, 0.0f}, {250.0f, kPayRowSize.y - 16.0f},
                         {.fontSize = 26, .color = kGold, .bold = true, .alignment = TextAnchor::MiddleLeft});
  return row;
}

GameObject& BuildPayTableNote() {
  GameObject& note = GameObject::Create("payTableNote");
  note.AddComponent<RectTransform>().SetAnchoredRect({0.5f, 0.5f}, {0.0f, 0.0f}, kNoteSize);
  auto& parts = note.AddComponent<Zelto::PayTableNote>();
  Image& picture = Element(note, "icon", {-kNoteSize.x / 2.0f + 70.0f, 0.0f}, {120.0f, 120.0f}).AddComponent<Image>();
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  parts.iconImage = &picture;
  // The text column runs from 80 - 580 = -500 to 660, clear of the picture, which ends at -550.
  // The title and the body share it, so they line up on the left.
  const float textX = 80.0f, textWidth = kNoteSize.x - 200.0f;
  parts.titleText = &Label(note, "title", "", {textX, kNoteSize.y / 2.0f - 22.0f}, {textWidth, 40.0f},
                           {.fontSize = 30, .color = kGold, .bold = true, .alignment = TextAnchor::MiddleLeft});
  // The body is 84 high and reaches from 22 down to -62, below the title that ends at 28. Text
  // starts at the top, so a short note stays close to its title.
  parts.bodyText = &Label(note, "text", "", {textX, -20.0f}, {textWidth, kNoteSize.y - 56.0f},
                          {.fontSize = 24, .color = kCream, .alignment = TextAnchor::UpperLeft});
  return note;
}

GameObject& BuildPayLineHelper() {
  GameObject& picture = GameObject::Create("payLine");
  picture.AddComponent<RectTransform>().SetAnchoredRect({0.5f, 0.5f}, {0.0f, 0.0f}, kLinePictureSize);
  Well(picture, "back", {0.0f, 0.0f}, kLinePictureSize);
  auto& helper = picture.AddComponent<Zelto::PayLineHelper>();
  // Cells are named by path, like the pieces of the window, so the number of cells isn't fixed
  // here.
  helper.imagePanel = PopupPaths::kPayLineCell;
  // The number's strip at the bottom. The cells area moves up by half of it and shrinks by all of
  // it, so a change here keeps the two apart.
  const float numberHeight = 28.0f;
  // An area of 134 by 86, centred at 14. Without gaps it has room for six cells of 22 side by side
  // and four rows of 18; a larger grid needs smaller cells or a larger picture.
  helper.cellsArea = &Element(picture, "cells", {0.0f, numberHeight / 2.0f},
                              {kLinePictureSize.x - 16.0f, kLinePictureSize.y - numberHeight - 16.0f});
  helper.numberText =
      &Label(picture, "number", "", {0.0f, -kLinePictureSize.y / 2.0f + 4.0f + numberHeight / 2.0f},
             {kLinePictureSize.x - 10.0f, numberHeight}, {.fontSize = 22, .color = kGold, .bold = true});
  return picture;
}

GameObject& BuildPayLineCell() {
  GameObject& cell = GameObject::Create("payLineCell");
  cell.AddComponent<RectTransform>().SetAnchoredRect({0.5f, 0.5f}, {0.0f, 0.0f}, kLineCellSize);
  // Gets no sprite or colour here, and doesn't catch the pointer.
  cell.AddComponent<Image>().raycastTarget = false;
  return cell;
}

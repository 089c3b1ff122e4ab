/*
 * Builds the game-info pages from the running machine and switches between them. The first refresh
 * without tabs makes the entries as loose objects: symbol pays, then lines or ways, then notes.
 * AddPages moves each batch onto new pages and appends those to the tabs, so the order of its
 * calls is the page order. Later refreshes only show the current tab again.
 */
#include "slot_ui/popups/PayTableController.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/NaturalOrder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot/SlotController.h"
#include "slot_ui/lines/LineBehavior.h"
#include "slot_ui/lines/LinesController.h"
#include "slot_ui/popups/GridPlacer.h"
#include "slot_ui/popups/PayLineHelper.h"
#include "slot_ui/popups/PayTableIcon.h"
#include "slot_ui/popups/PayTableNote.h"
#include "slot_ui/popups/PayTablePage.h"
#include "slot_ui/popups/PayTableSheet.h"

namespace Zelto {

namespace {

// The size an entry takes on its page, its own scale included.
Vector2 FootprintOf(const GameObject& entry) {
  const auto* rect = entry.GetComponent<RectTransform>();
  if (rect == nullptr) return Vector2{0.0f};
  const Vector3 scale = entry.transform().localScale();
  // A 100 x 50 entry at scale 2 counts as 200 x 100.
  return rect->size() * Vector2{scale.x, scale.y};
}

// An id outside the icon table, such as the -1 of an entry without a symbol, gives a default
// sprite instead of indexing out of range.
Sprite IconOf(const SlotController& machine, std::int32_t id) {
  return id >= 0 && static_cast<std::size_t>(id) < machine.slotIcons.size()
             ? machine.slotIcons[static_cast<std::size_t>(id)].iconSprite
             : Sprite();
}

// The controller of a machine that generates one line for every way across its reels.
const LinesController* WaysLines(Scene& scene) {
  for (const LinesController* lines : scene.FindObjectsOfType<LinesController>(true)) {
    if (lines->createAllPossibleLines) return lines;
  }
  return nullptr;
}

}  // namespace

void PayTableController::RefreshWindow() {
  // Tabs that were set beforehand or made by an earlier opening are kept; making them again would
  // append duplicates.
  if (createPayLinesAuto && tabs.empty()) CreatePages();
  SetActiveTab(currTabIndex);
}

void PayTableController::CreatePages() {
  const SlotController* machine = SlotController::Instance();
  if (machine == nullptr) return;
  std::vector<GameObject*> pays;
  for (const PayEntry& entry : CollectPayEntries(*machine)) {
    GameObject* row = Templates::Instantiate(iconRowPrefab);
    // When the template yields nothing, the entries made so far still get their page.
    if (row == nullptr) break;
    if (auto* icon = row->GetComponent<PayTableIcon>())
      icon->Init(IconOf(*machine, entry.symbol), entry.symbol, entry.lines);
    pays.push_back(row);
  }
  AddPages("SYMBOL PAYS PER LINE BET", pays);
  CreatePayLinesInfo();

  // A ways machine says how its ways pay on its ways page.
  std::vector<TableNote> notes = CollectNotes(*machine);
  if (WaysLines(gameObject().scene()) == nullptr) notes.insert(notes.begin(), PlayNote(0));
  std::vector<GameObject*> paragraphs;
  for (const TableNote& note : notes) {
    GameObject* made = Templates::Instantiate(notePrefab);
    if (made == nullptr) break;
    if (auto* paragraph = made->GetComponent<PayTableNote>()) {
      paragraph->Init(IconOf(*machine, note.symbol), note.title, note.text);
    }
    paragraphs.push_back(made);
  }
  AddPages("HOW TO PLAY", paragraphs);
}

void PayTableController::CreatePayLinesInfo() {
  const SlotController* machine = SlotController::Instance();
  // Static, so the reference below has a lasting empty list to bind to when there is no machine.
  static const std::vector<Ref<SlotGroupBehavior>> kNoReels;
  const auto& reels = machine != nullptr ? machine->slotGroupsBeh : kNoReels;
  Scene& scene = gameObject().scene();
  if (const LinesController* ways = WaysLines(scene)) {
    std::vector<GameObject*> entries;
    if (GameObject* picture = Templates::Instantiate(payLineHelperPrefab)) {
      if (auto* helper = picture->GetComponent<PayLineHelper>()) {
        const LineBehavior* first = ways->lines.empty() ? nullptr : ways->lines.front().get();
        helper->CreateWindowShape(reels, first != nullptr ? first->lineInfoColor : Color{1.0f});
      }
      // Must be set before AddPages, which counts the scale when it measures the entries.
      picture->transform().SetLocalScale(Vector3(waysPictureScale, waysPictureScale, 1.0f));
      entries.push_back(picture);
    }
    const auto count = static_cast<std::int64_t>(ways->lines.size());
    if (GameObject* made = Templates::Instantiate(notePrefab)) {
      // The title stays empty because the page heading already gives the number of ways.
      if (auto* paragraph = made->GetComponent<PayTableNote>()) paragraph->Init({}, "", PlayNote(count).text);
      entries.push_back(made);
    }
    AddPages(fmt::format("{} WAYS TO WIN", count), entries);
    return;
  }
  std::vector<LineBehavior*> lines = scene.FindObjectsOfType<LineBehavior>();
  // By name, as people count: lines are named "Line <number>" unpadded, and a plain text order
  // would show a player line 10 right after line 1.
  std::stable_sort(lines.begin(), lines.end(), [](const LineBehavior* a, const LineBehavior* b) {
    return NaturalLess(a->gameObject().name(), b->gameObject().name());
  });
  std::vector<GameObject*> pictures;
  for (const LineBehavior* line : lines) {
    GameObject* copy = Templates::Instantiate(payLineHelperPrefab);
    if (copy == nullptr) break;
    if (auto* helper = copy->GetComponent<PayLineHelper>()) helper->Create(line, reels);
    pictures.push_back(copy);
  }
  AddPages("PAY LINES", pictures);
}

void PayTableController::AddPages(const std::string& heading, const std::vector<GameObject*>& entries) {
  if (entries.empty()) return;
  Vector2 cell{0.0f};
  // Width and height are maximised separately, so entries of 200 x 50 and 80 x 120 give a cell of
  // 200 x 120 that holds either one.
  for (const GameObject* entry : entries) cell = glm::max(cell, FootprintOf(*entry));
  std::vector<PayTablePage*> pages;
  GridPlacer* grid = nullptr;
  int room = 0;
  for (GameObject* entry : entries) {
    // A page is made only when an entry needs it, so no page is left empty at the end.
    if (grid == nullptr || room == 0) {
      GameObject* made = Templates::Instantiate(pagePrefab, pagesParent ? &pagesParent->transform() : &transform());
      auto* page = made != nullptr ? made->GetComponent<PayTablePage>() : nullptr;
      GameObject* body = page != nullptr ? page->body.get() : nullptr;
      if (body == nullptr) {
        // Without a page body the entries have nowhere to go, so they are destroyed rather than
        // left loose in the scene.
        for (GameObject* left : entries) Destroy(*left);
        return;
      }
      grid = &body->AddComponent<GridPlacer>();
      const auto* area = body->GetComponent<RectTransform>();
      // The countdown relies on FitTo returning at least 1: from 0 it would go to -1 and miss the
      // test that starts the next page. A body without a rectangle is measured as one cell.
      room = grid->FitTo(area != nullptr ? area->size() : cell, cell);
      pages.push_back(page);
      tabs.emplace_back(made);
    }
    entry->transform().SetParent(&grid->transform(), false);
    --room;
  }
  // A second pass, because the page count and each page's entries are known only once everything
  // is placed. Two pages of lines are headed "PAY LINES  1/2" and "PAY LINES  2/2".
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (Text* text = pages[i]->heading.get()) {
      text->text = pages.size() > 1 ? fmt::format("{}  {}/{}", heading, i + 1, pages.size()) : heading;
    }
    if (auto* placer = pages[i]->body->GetComponent<GridPlacer>()) placer->Arrange();
  }
}

void PayTableController::SetActiveTab(std::int32_t index) {
  if (tabs.empty()) return;
  const auto last = static_cast<std::int32_t>(tabs.size()) - 1;
  // An index out of range shows the nearest page and leaves currTabIndex alone: 9 with five tabs
  // shows the last one, as "5 / 5".
  const std::int32_t active = std::clamp(index, 0, last);
  for (std::int32_t i = 0; i <= last; ++i) {
    if (GameObject* tab = tabs[static_cast<std::size_t>(i)].get()) tab->SetActive(i == active);
  }
  if (Text* number = pageNumberText.get()) number->text = fmt::format("{} / {}", active + 1, last + 1);
}

void PayTableController::StepTab(std::int32_t step) {
  const auto count = static_cast<std::int32_t>(tabs.size());
  if (count == 0) return;
  // The count is added because the C++ remainder keeps the sign: stepping back from 0 with five
  // tabs gives -1, then 4, the last page.
  currTabIndex = ((currTabIndex + step) % count + count) % count;
  SetActiveTab(currTabIndex);
}

}  // namespace Zelto

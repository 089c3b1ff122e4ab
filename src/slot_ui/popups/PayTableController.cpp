#include "slot_ui/popups/PayTableController.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "slot/SlotController.h"
#include "slot_ui/lines/LineBehavior.h"
#include "slot_ui/popups/GridPlacer.h"
#include "slot_ui/popups/PayLineHelper.h"

namespace Zelto {

void PayTableController::RefreshWindow() {
  if (createPayLinesAuto) CreatePayLinesInfo();
  SetActiveTab(currTabIndex);
}

void PayTableController::CreatePayLinesInfo() {
  GameObject* grid = payLinesGridParent.get();
  if (grid == nullptr) return;
  std::vector<LineBehavior*> lines = gameObject().scene().FindObjectsOfType<LineBehavior>();
  std::stable_sort(lines.begin(), lines.end(), [](const LineBehavior* a, const LineBehavior* b) {
    return a->gameObject().name() < b->gameObject().name();
  });
  static const std::vector<Ref<SlotGroupBehavior>> kNoReels;
  const SlotController* machine = SlotController::Instance();
  const auto& reels = machine != nullptr ? machine->slotGroupsBeh : kNoReels;
  for (const LineBehavior* line : lines) {
    GameObject* copy = Templates::Instantiate(payLineHelperPrefab);
    if (copy == nullptr) return;
    if (auto* helper = copy->GetComponent<PayLineHelper>()) helper->Create(line, reels);
    copy->transform().SetLocalScale(grid->transform().lossyScale());
    copy->transform().SetParent(&grid->transform(), false);
  }
  if (auto* placer = grid->GetComponent<GridPlacer>()) placer->Arrange();
}

void PayTableController::SetActiveTab(std::int32_t index) {
  if (tabs.empty()) return;
  const auto last = static_cast<std::int32_t>(tabs.size()) - 1;
  const std::int32_t active = std::clamp(index, 0, last);
  for (std::int32_t i = 0; i <= last; ++i) {
    if (GameObject* tab = tabs[static_cast<std::size_t>(i)].get()) tab->SetActive(i == active);
  }
}

void PayTableController::StepTab(std::int32_t step) {
  const auto count = static_cast<std::int32_t>(tabs.size());
  if (count == 0) return;
  currTabIndex = ((currTabIndex + step) % count + count) % count;
  SetActiveTab(currTabIndex);
}

}  // namespace Zelto

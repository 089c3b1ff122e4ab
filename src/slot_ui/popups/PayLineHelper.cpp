#include "slot_ui/popups/PayLineHelper.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot_ui/lines/LineBehavior.h"

namespace Zelto {

namespace {

Vector2 SizeOf(const GameObject& object) {
  const auto* rect = object.GetComponent<RectTransform>();
  return rect != nullptr ? rect->size() : Vector2{0.0f};
}

}  // namespace

void PayLineHelper::Create(const LineBehavior* lb, const std::vector<Ref<SlotGroupBehavior>>& sGB) {
  if (lb == nullptr || sGB.empty()) return;
  std::size_t rows = 0;
  for (const auto& reel : sGB) {
    if (reel) rows = std::max(rows, reel->RayCasters().size());
  }
  for (std::size_t r = 0; r < rows; ++r) {
    std::vector<Color> colors;
    colors.reserve(sGB.size());
    for (std::size_t i = 0; i < sGB.size(); ++i) {
      const SlotGroupBehavior* reel = sGB[i].get();
      const bool onLine = reel != nullptr && i < lb->rayCasters.size() && lb->rayCasters[i] &&
                          r < reel->RayCasters().size() && reel->RayCasters()[r] == lb->rayCasters[i];
      colors.push_back(onLine ? lb->lineInfoColor : lb->lineInfoBGColor);
    }
    CreateRow(colors);
  }
  if (Text* number = numberText.get()) number->text = std::to_string(lb->number);
}

void PayLineHelper::CreateRow(const std::vector<Color>& colors) {
  GameObject* row = Templates::Instantiate(Line, &transform());
  if (row == nullptr) return;
  std::vector<GameObject*> cells;
  for (const Color& color : colors) {
    GameObject* cell = Templates::Instantiate(imagePanel, &row->transform());
    if (cell == nullptr) return;
    if (auto* image = cell->GetComponent<Image>()) image->color = color;
    cells.push_back(cell);
  }
  // Rows stack downwards from the top of the picture; cells run left to right, centred.
  const Vector2 cell = cells.empty() ? Vector2{0.0f} : SizeOf(*cells.front());
  const float width = static_cast<float>(cells.size()) * (cell.x + cellGap) - cellGap;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (auto* rect = cells[i]->GetComponent<RectTransform>()) {
      rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
      rect->anchoredPosition = {-width / 2.0f + cell.x / 2.0f + static_cast<float>(i) * (cell.x + cellGap), 0.0f};
    }
  }
  if (auto* rect = row->GetComponent<RectTransform>()) {
    rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
    rect->sizeDelta = {width, cell.y};
    rect->anchoredPosition = {0.0f, -cellGap - cell.y / 2.0f - static_cast<float>(rowsMade_) * (cell.y + cellGap)};
  }
  ++rowsMade_;
}

}  // namespace Zelto

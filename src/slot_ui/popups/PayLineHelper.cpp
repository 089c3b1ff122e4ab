/*
 * Draws the reel window as a small grid, making one cell object per reel row and asking a callback
 * for its colour. The two public methods differ only in that colour rule and in the number text,
 * while Draw does the layout for both. Cells are added and not cleared, so a helper is meant to be
 * filled once.
 */
#include "slot_ui/popups/PayLineHelper.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot_ui/lines/LineBehavior.h"

namespace Zelto {

namespace {

Vector2 SizeOf(const GameObject* object) {
  const auto* rect = object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
  return rect != nullptr ? rect->size() : Vector2{0.0f};
}

// An empty reel reference counts as zero rows, so Draw asks no colour for it and Create's callback
// can use the reel without a check.
std::size_t RowsOf(const Ref<SlotGroupBehavior>& reel) { return reel ? reel->RayCasters().size() : 0; }

}  // namespace

void PayLineHelper::Create(const LineBehavior* lb, const std::vector<Ref<SlotGroupBehavior>>& sGB) {
  if (lb == nullptr || sGB.empty()) return;
  Draw(sGB, [lb, &sGB](std::size_t i, std::size_t r) {
    const bool onLine = i < lb->rayCasters.size() && lb->rayCasters[i] && sGB[i]->RayCasters()[r] == lb->rayCasters[i];
    return onLine ? lb->lineInfoColor : lb->lineInfoBGColor;
  });
  if (Text* number = numberText.get()) number->text = std::to_string(lb->number);
}

void PayLineHelper::CreateWindowShape(const std::vector<Ref<SlotGroupBehavior>>& sGB, const Color& lit) {
  Draw(sGB, [&lit](std::size_t, std::size_t) { return lit; });
  // The ways are the rows of each reel multiplied: "3x3x3x3x3".
  std::string rows;
  for (const auto& reel : sGB) rows += (rows.empty() ? "" : "x") + std::to_string(RowsOf(reel));
  if (Text* number = numberText.get()) number->text = rows;
}

void PayLineHelper::Draw(const std::vector<Ref<SlotGroupBehavior>>& sGB, const CellColor& color) {
  GameObject* area = cellsArea ? cellsArea.get() : &gameObject();
  std::size_t rows = 0;
  for (const auto& reel : sGB) rows = std::max(rows, RowsOf(reel));
  // Also keeps the divisions by columns and rows below from dividing by zero.
  if (sGB.empty() || rows == 0) return;
  // The cells shrink, never grow, to fit every reel and the tallest reel's rows in the area.
  const Vector2 room = SizeOf(area);
  const auto columns = static_cast<float>(sGB.size());
  Vector2 pitch{0.0f};
  for (std::size_t i = 0; i < sGB.size(); ++i) {
    for (std::size_t r = 0; r < RowsOf(sGB[i]); ++r) {
      GameObject* cell = Templates::Instantiate(imagePanel, &area->transform());
      if (cell == nullptr) return;
      // The pitch is measured on the first cell made and then shared by the rest.
      if (pitch.x == 0.0f) {
        const Vector2 largest = SizeOf(cell) + Vector2{cellGap};
        // Adding one gap to the room turns n cells and n - 1 gaps into n equal pitches: a width of
        // 316 with gap 4 and 5 columns gives 64, so cells are 60 wide.
        pitch = {std::min(largest.x, (room.x + cellGap) / columns),
                 std::min(largest.y, (room.y + cellGap) / static_cast<float>(rows))};
      }
      if (auto* image = cell->GetComponent<Image>()) image->color = color(i, r);
      const auto column = static_cast<float>(i) - (columns - 1.0f) / 2.0f;
      // Centres each reel on its own row count, row 0 having the largest y: 3 rows give 1, 0, -1
      // and a single row gives 0.
      const auto row = (static_cast<float>(RowsOf(sGB[i])) - 1.0f) / 2.0f - static_cast<float>(r);
      if (auto* rect = cell->GetComponent<RectTransform>()) {
        rect->SetAnchoredRect({0.5f, 0.5f}, {column * pitch.x, row * pitch.y}, pitch - Vector2{cellGap});
      }
    }
  }
}

}  // namespace Zelto

/*
 * Turns a named position into a point and moves a panel there. PlacePanel measures the panel in
 * canvas units, gets the target centre from PanelCenterAt and leaves the conversion into the
 * parent's units to MovePanelCenterTo.
 */
#include "slot_ui/popups/WindowPlacement.h"

#include "platform/ui/RectTransform.h"

namespace Zelto {

std::optional<Vector2> PanelCenterAt(Position where, const Rect& area, Vector2 halfSize, Vector2 custom) {
  const Vector2 c = area.center();
  const float hw = halfSize.x, hh = halfSize.y;
  // For an area from (0, 0) to (1000, 600) and a half size of (100, 50), LeftMiddleOut gives
  // (-100, 300), LeftMiddleIn (100, 300) and MiddleTopOut (500, 650).
  switch (where) {
    case Position::LeftMiddleOut: return Vector2{area.xMin() - hw, c.y};
    case Position::RightMiddleOut: return Vector2{area.xMax() + hw, c.y};
    case Position::MiddleBottomOut: return Vector2{c.x, area.yMin() - hh};
    case Position::MiddleTopOut: return Vector2{c.x, area.yMax() + hh};
    case Position::LeftMiddleIn: return Vector2{area.xMin() + hw, c.y};
    case Position::RightMiddleIn: return Vector2{area.xMax() - hw, c.y};
    case Position::MiddleBottomIn: return Vector2{c.x, area.yMin() + hh};
    case Position::MiddleTopIn: return Vector2{c.x, area.yMax() - hh};
    case Position::CustomPosition: return custom;
    case Position::Center: return c;
    case Position::AsIs: break;
  }
  return std::nullopt;
}

void MovePanelCenterTo(RectTransform& panel, Vector2 center) {
  // Only the distance from the present centre is applied, so the panel's anchors and pivot need no
  // handling here. Under a parent scale of 2, an offset of 100 canvas units adds 50 to
  // anchoredPosition.
  const Vector2 offset = center - panel.canvasRect().center();
  // anchoredPosition is in the parent's unscaled units: undo the scales above the panel.
  Vector2 parentScale{1.0f};
  if (const RectTransform* parent = panel.parentRect()) parentScale = parent->mapping().scale;
  panel.anchoredPosition += offset / parentScale;
}

void PlacePanel(RectTransform& panel, const RectTransform& area, Position where, Vector2 custom) {
  const Rect panelRect = panel.canvasRect();
  const Vector2 halfSize = (panelRect.max() - panelRect.min()) * 0.5f;
  if (auto center = PanelCenterAt(where, area.canvasRect(), halfSize, custom)) MovePanelCenterTo(panel, *center);
}

}  // namespace Zelto

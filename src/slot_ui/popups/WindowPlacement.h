#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/render/Rect.h"
#include "slot_ui/popups/PopupTypes.h"

class RectTransform;

namespace Zelto {

// Centre of a panel of the given half size placed at `where` in `area` (canvas units, y up);
// `custom` is the point for CustomPosition. Nothing for AsIs: the panel stays where it is.
std::optional<Vector2> PanelCenterAt(Position where, const Rect& area, Vector2 halfSize, Vector2 custom);

// Moves the panel so that the centre of its canvas rectangle lies at `center`.
void MovePanelCenterTo(RectTransform& panel, Vector2 center);

// Places the panel inside the window area by `where`; does nothing for AsIs.
void PlacePanel(RectTransform& panel, const RectTransform& area, Position where, Vector2 custom);

}  // namespace Zelto

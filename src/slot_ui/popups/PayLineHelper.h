#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "slot_ui/popups/GuiController.h"

class Text;

namespace Zelto {

class LineBehavior;
class SlotGroupBehavior;

// The picture of one pay line: a grid of cells, one row per window row and one cell per reel,
// lit where the line passes.
class PayLineHelper final : public Component {
public:
  WindowTemplate imagePanel;  // one cell (an Image)
  WindowTemplate Line;        // one row of cells
  Ref<Text> numberText;       // shows the line's number, optional
  float cellGap = 4.0f;

  void Create(const LineBehavior* lb, const std::vector<Ref<SlotGroupBehavior>>& sGB);
  void CreateRow(const std::vector<Color>& colors);

private:
  int rowsMade_ = 0;
};

}  // namespace Zelto

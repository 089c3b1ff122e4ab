#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "slot_ui/popups/GuiController.h"

class GameObject;
class Text;

namespace Zelto {

class LineBehavior;
class SlotGroupBehavior;

// The picture of one pay line: the machine's window as cells, one column per reel with one cell
// per row of that reel, each column centred on the middle line as the reels stand (a 1-2-3-2-1
// machine shows a diamond, a 3 x 5 a rectangle); the cells the line passes are lit.
class PayLineHelper final : public Component {
public:
  WindowTemplate imagePanel;  // one cell (an Image); its size is the largest a cell is drawn
  Ref<GameObject> cellsArea;  // the cells are fitted into this rectangle
  Ref<Text> numberText;       // shows the line's number, optional
  float cellGap = 4.0f;

  void Create(const LineBehavior* lb, const std::vector<Ref<SlotGroupBehavior>>& sGB);
  // Every position of the window in `lit`, and the rows of each reel as the number: the picture
  // of a machine that plays all its ways.
  void CreateWindowShape(const std::vector<Ref<SlotGroupBehavior>>& sGB, const Color& lit);

private:
  using CellColor = std::function<Color(std::size_t reel, std::size_t row)>;
  void Draw(const std::vector<Ref<SlotGroupBehavior>>& sGB, const CellColor& color);
};

}  // namespace Zelto

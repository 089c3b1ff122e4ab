#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"

class RectTransform;

namespace Zelto {

// One banner panel of the carousel: the place it stands at, as an index into the carousel's
// shared places (entry 0 is the parking place left of the view, the last one lies right of
// it). Moving left goes one index down; from the parking place the panel comes round to the
// far right first, so the panels rotate endlessly.
class Slide {
public:
  using Positions = std::shared_ptr<const std::vector<Vector2>>;

  Slide(Ref<RectTransform> rectTransform, int place, Positions places);

  Ref<RectTransform> rT;
  int position = 0;
  Positions positions;

  // Jumps one place left at once (from the parking place round to the last shown place). A
  // running animated move is cut short first, its completion reported, so it cannot pull the
  // panel back afterwards.
  void MoveLeft();
  // Moves one place left in `time` seconds, linearly in x; completeCallBack runs when it has
  // arrived (at once when the panel is gone).
  void MoveLeft(float time, std::function<void()> completeCallBack);
  // Puts the panel at its place at once.
  void Place();

private:
  int Length() const { return static_cast<int>(positions->size()) - 1; }

  TweenHandle tween_;
};

}  // namespace Zelto

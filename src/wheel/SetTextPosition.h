#pragma once

#include "platform/core/Component.h"

namespace ZeltoFW {

// Like LampsPositions, with child i at 90 - i * step degrees: on the sectors' middle lines.
class SetTextPosition final : public Component {
public:
  float dist = 1.0f;
  void SetPostion();
};

}  // namespace ZeltoFW

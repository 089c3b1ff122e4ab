#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Zelto {

class SlotController;

// Starts the replay a history window asked for on another machine's scene (see
// SpinHistory::RequestReplay) as soon as this scene's machine stands idle.
class ReplayOnLoad final : public Component {
public:
  Ref<SlotController> machine;

protected:
  void Update() override;
};

}  // namespace Zelto

#pragma once

#include "platform/core/Component.h"
#include "platform/input/KeyCode.h"

namespace Zelto {

// The key that hurries the spin under way as a press of the spin button does with quick stop on:
// the reels come to rest on their stops, or the win presentation ends. It never starts a spin,
// and does nothing with quick stop off.
class QuickStopKey final : public Component {
public:
  static constexpr KeyCode kKey = KeyCode::Space;

protected:
  void Update() override;
};

}  // namespace Zelto

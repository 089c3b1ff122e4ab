#pragma once

#include "platform/core/Math.h"
#include "platform/ui/UITweener.h"

// Animates its object's local scale from `from` to `to` (a panel growing in).
class TweenScale : public UITweener {
public:
  Vector3 from{0.8f};
  Vector3 to{1.0f};

protected:
  void Apply(float eased) override;
};

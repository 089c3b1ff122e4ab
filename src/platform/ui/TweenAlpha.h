#pragma once

#include "platform/ui/UITweener.h"

class CanvasGroup;

// Fades its object's whole UI subtree from `from` to `to` through the object's CanvasGroup
// (added when it has none). The alpha is kept within 0..1 when the curve overshoots.
class TweenAlpha : public UITweener {
public:
  float from = 0.0f;
  float to = 1.0f;

protected:
  void Apply(float eased) override;

private:
  CanvasGroup& Group();
};

#pragma once

#include "platform/core/Component.h"

class GameObject;

// Alpha and interaction switches for a whole UI subtree (this object and everything under it).
// Nested groups combine: alphas multiply, and any group that turns interaction or raycast
// blocking off turns it off below it.
//   alpha           multiplies the drawn alpha of every element below.
//   interactable    false makes every Selectable below non-interactable (disabled look, no
//                   clicks); its elements still catch the pointer, so nothing behind reacts.
//   blocksRaycasts  false lets the pointer pass through the subtree to what lies behind.
// A subtree that is fully transparent and not interactable (a panel faded out) also lets the
// pointer pass: nobody can see it, so it must not eat clicks meant for what is behind.
class CanvasGroup final : public Component {
public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  // Combined values of the enabled groups on `object` and its ancestors.
  static float GroupAlpha(const GameObject& object);
  static bool GroupsAllowInteraction(const GameObject& object);
  // Whether elements on `object` may catch the pointer at all.
  static bool GroupsLetPointerHit(const GameObject& object);
};

/*
 * Answers what the enabled groups above a UI object add up to, by folding their switches over one
 * walk from the object to its root.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace {
// Calls fn for every enabled group on the object and up its ancestors; stops when fn says so.
template <class Fn>
void ForEachGroupUp(const GameObject& object, Fn&& fn) {
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
      if (group->enabled() && !fn(*group)) return;
    }
  }
}
}  // namespace

float CanvasGroup::GroupAlpha(const GameObject& object) {
  float alpha = 1.0f;
  ForEachGroupUp(object, [&alpha](const CanvasGroup& g) {
    alpha *= g.alpha;
    // Goes on to the root: nested alphas 0.5 and 0.5 give 0.25, no group gives 1.
    return true;
  });
  return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
  bool allowed = true;
  // The lambda returns what it assigns, so the walk ends at the first false, which then stands as
  // the answer.
  ForEachGroupUp(object, [&allowed](const CanvasGroup& g) { return allowed = g.interactable; });
  return allowed;
}

bool CanvasGroup::GroupsLetPointerHit(const GameObject& object) {
  if (GroupAlpha(object) <= 0.0f && !GroupsAllowInteraction(object)) return false;
  bool blocks = true;
  ForEachGroupUp(object, [&blocks](const CanvasGroup& g) { return blocks = g.blocksRaycasts; });
  return blocks;
}

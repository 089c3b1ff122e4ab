/*
 * Keeps hover, press and focus as separate flags and derives a single state from them each time
 * the look is refreshed. The pointer and selection handlers change a flag and call RefreshLook,
 * which computes the target's colour or sprite from a captured base look, so repeated refreshes do
 * not add up. LateUpdate refreshes as well, which picks up changes that reach no handler, such as
 * a CanvasGroup above.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace {

Color Tint(const Color& base, const Color& tint, float multiplier) {
  // The multiplier scales alpha too, and results are cut to 0..1: 0.5 * 0.96 * 1 gives 0.48, while
  // 0.5 * 1 * 3 gives 1.
  auto channel = [multiplier](float a, float b) { return std::clamp(a * b * multiplier, 0.0f, 1.0f); };
  return {channel(base.r, tint.r), channel(base.g, tint.g), channel(base.b, tint.b), channel(base.a, tint.a)};
}

}  // namespace

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshLook(); }

void Selectable::OnDisable() {
  // Cleared before the refresh, so the target is not left looking hovered, pressed or selected.
  pointerInside_ = pointerDown_ = selected_ = false;
  RefreshLook();
}

void Selectable::LateUpdate() { RefreshLook(); }

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) pointerDown_ = false;
  RefreshLook();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::GroupsAllowInteraction(gameObject()); }

SelectionState Selectable::currentSelectionState() const {
  // The order sets the priority: a pressed widget that is also hovered and selected shows as
  // Pressed.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  if (selected_) return SelectionState::Selected;
  return SelectionState::Normal;
}

// Has to run before the first tint is written. Reading the base from an already tinted target
// would compound it, 0.78 becoming 0.61 on the next pass.
void Selectable::TakeOverTarget(Graphic& target) {
  lookTarget_ = &target;
  baseColor_ = target.color;
  if (auto* image = dynamic_cast<Image*>(&target)) baseSprite_ = image->sprite;
}

void Selectable::SetBaseColor(const Color& color) {
  baseColor_ = color;
  RefreshLook();
}

void Selectable::SetBaseSprite(const Sprite& sprite) {
  baseSprite_ = sprite;
  RefreshLook();
}

void Selectable::RefreshLook() {
  Graphic* target = targetGraphic.get();
  if (target == nullptr || transition == SelectableTransition::None) return;
  if (lookTarget_.get() != target) TakeOverTarget(*target);
  const SelectionState state = currentSelectionState();
  if (transition == SelectableTransition::ColorTint) {
    const Color* tint = &colors.normalColor;
    switch (state) {
      case SelectionState::Normal: break;
      case SelectionState::Highlighted: tint = &colors.highlightedColor; break;
      case SelectionState::Pressed: tint = &colors.pressedColor; break;
      case SelectionState::Selected: tint = &colors.selectedColor; break;
      case SelectionState::Disabled: tint = &colors.disabledColor; break;
    }
    // Overwrites colours written straight to the target, so a lasting change goes through
    // SetBaseColor.
    target->color = Tint(baseColor_, *tint, colors.colorMultiplier);
    return;
  }
  auto* image = dynamic_cast<Image*>(target);
  if (image == nullptr) return;
  const Sprite* swap = nullptr;
  switch (state) {
    case SelectionState::Normal: break;
    case SelectionState::Highlighted: swap = &spriteState.highlightedSprite; break;
    case SelectionState::Pressed: swap = &spriteState.pressedSprite; break;
    case SelectionState::Selected: swap = &spriteState.selectedSprite; break;
    case SelectionState::Disabled: swap = &spriteState.disabledSprite; break;
  }
  // Normal has no swap sprite, so it restores the base one.
  image->sprite = swap != nullptr && swap->valid() ? *swap : baseSprite_;
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  pointerDown_ = true;
  RefreshLook();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pointerDown_ = false;
  RefreshLook();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
  // Hover is tracked even when not interactable, so the highlight appears once interaction is
  // allowed again with the pointer still inside.
  pointerInside_ = true;
  RefreshLook();
}

void Selectable::OnPointerExit(const PointerEventData&) {
  pointerInside_ = false;
  // Entering again does not set this flag; that takes a new pointer down.
  pointerDown_ = false;
  RefreshLook();
}

void Selectable::OnSelect() {
  selected_ = true;
  RefreshLook();
}

void Selectable::OnDeselect() {
  selected_ = false;
  RefreshLook();
}

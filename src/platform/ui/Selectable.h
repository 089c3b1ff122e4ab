#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class SelectableTransition { None, ColorTint, SpriteSwap };

// Tints multiplied onto the target graphic's base colour per state.
struct ColorBlock {
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;
};

// Sprites shown by an Image target per state; an invalid sprite keeps the base sprite.
struct SpriteState {
  Sprite highlightedSprite;
  Sprite pressedSprite;
  Sprite selectedSprite;
  Sprite disabledSprite;
};

// Base of the interactive widgets: tracks hover, press and focus, and shows the state on its
// target graphic by a colour tint or a sprite swap. The target's colour and sprite when the
// selectable first takes it over are its base look (change them with SetBaseColor/Sprite).
//
// A widget is interactable when its own flag is set and every CanvasGroup above allows it.
// A non-interactable one ignores the pointer (no press, no click) and shows the disabled look.
// The pointer leaving during a press ends the press; coming back does not resume it.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
  SelectableTransition transition = SelectableTransition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  // Default: the first Graphic on this object, picked at Awake.
  Ref<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool IsInteractable() const;
  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  bool hasSelection() const { return selected_; }

  void SetBaseColor(const Color& color);
  void SetBaseSprite(const Sprite& sprite);
  // Shows the current state on the target now (also done every frame).
  void RefreshLook();

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

private:
  void TakeOverTarget(Graphic& target);

  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool selected_ = false;
  Ref<Graphic> lookTarget_;  // the graphic whose base look was captured
  Color baseColor_{};
  Sprite baseSprite_{};
};

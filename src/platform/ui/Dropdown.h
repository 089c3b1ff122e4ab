#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/event/ChangeEvent.h"
#include "platform/render/Sprite.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

class Dropdown;

struct DropdownOption {
  std::string text;
};

// A drop-down list: shows the chosen option in captionText; a click opens the list of options
// on top of its canvas ("Dropdown List" with one "Item N" per option, and a transparent
// "Blocker" over the rest of the canvas). Clicking an item chooses it and closes the list;
// clicking anywhere else closes it unchanged.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
  std::vector<DropdownOption> options;
  Ref<Text> captionText;
  ChangeEvent<int> onValueChanged;

  // Look of the open list (canvas units).
  float itemHeight = 48.0f;
  int itemFontSize = 26;
  Sprite listSprite;
  Color listColor{0.12f, 0.10f, 0.18f, 0.96f};
  Color itemColor{0.20f, 0.17f, 0.30f, 1.0f};
  Color chosenItemColor{0.36f, 0.28f, 0.55f, 1.0f};
  Color itemTextColor{1.0f, 1.0f, 1.0f, 1.0f};

  int value() const { return value_; }
  // Chooses an option (clamped into the list); onValueChanged runs when the value changed.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  // Shows the chosen option's text in captionText.
  void RefreshShownValue();

  void Show();
  void Hide();
  bool isExpanded() const { return static_cast<bool>(list_); }
  GameObject* list() const { return list_.get(); }

  void OnPointerClick(const PointerEventData& data) override;

protected:
  void Start() override;
  void OnDisable() override;

private:
  friend class DropdownItem;
  friend class DropdownBlocker;
  void Choose(int index);
  GameObject& BuildItem(GameObject& listObject, int index, float width);

  int value_ = 0;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

// One option of an open Dropdown list.
class DropdownItem : public Selectable, public IPointerClickHandler {
public:
  Ref<Dropdown> owner;
  int index = 0;
  void OnPointerClick(const PointerEventData& data) override;
};

// Covers the canvas behind an open list so that a click elsewhere only closes it.
class DropdownBlocker : public Component, public IPointerClickHandler {
public:
  Ref<Dropdown> owner;
  void OnPointerClick(const PointerEventData& data) override;
};

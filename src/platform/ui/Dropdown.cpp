/*
 * Opens a list of options on the root canvas and turns a click on one of them into the new value.
 * Show builds a blocker and a list from the options as they are at that moment, and the two
 * references to them are the whole open state. A click on an item comes back through Choose, one
 * on the blocker through Hide, and both throw the built objects away. SetValueWithoutNotify clamps
 * and refreshes the caption; SetValue adds the event on top.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// Climbs out of nested canvases; null when the chain ends before a root canvas.
Canvas* RootCanvasOf(const RectTransform& rect) {
  Canvas* canvas = rect.canvas();
  while (canvas != nullptr && !canvas->isRootCanvas()) {
    Transform* parent = canvas->transform().parent();
    canvas = parent != nullptr ? parent->gameObject().GetComponentInParent<Canvas>() : nullptr;
  }
  return canvas;
}

GameObject& Child(GameObject& parent, const std::string& name) {
  GameObject& child = GameObject::Create(name);
  child.transform().SetParent(&parent.transform(), false);
  child.AddComponent<RectTransform>();
  return child;
}

// Deactivated now, so it neither draws nor catches the pointer for the rest of the frame;
// freed at the end of it (a handler of one of its items may be running).
void Dismiss(Ref<GameObject>& object) {
  if (GameObject* o = object.get()) {
    o->SetActive(false);
    Destroy(*o);
  }
  // Cleared at once, so isExpanded() turns false before the object is freed.
  object.reset();
}

}  // namespace

void Dropdown::Start() { RefreshShownValue(); }

void Dropdown::OnDisable() {
  // The list and blocker hang under the root canvas, not under this object, so they have to be
  // closed here.
  Hide();
  Selectable::OnDisable();
}

void Dropdown::SetValue(int value) {
  const int before = value_;
  SetValueWithoutNotify(value);
  // Compared after clamping: with 3 options and value 2, SetValue(9) stays at 2 and raises
  // nothing.
  if (value_ != before) onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
  // Empty is handled first because std::clamp needs an upper bound not below the lower, and size -
  // 1 would be -1.
  value_ = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options.push_back({t});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  Text* caption = captionText.get();
  if (caption == nullptr) return;
  // options is public and can shrink without value_ following, hence the range check.
  const bool chosen = value_ >= 0 && value_ < static_cast<int>(options.size());
  caption->text = chosen ? options[static_cast<size_t>(value_)].text : "";
}

void Dropdown::OnPointerClick(const PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  if (isExpanded()) {
    Hide();
  } else {
    Show();
  }
}

void Dropdown::Show() {
  if (isExpanded() || options.empty()) return;
  RectTransform& own = *gameObject().GetComponent<RectTransform>();
  Canvas* canvas = RootCanvasOf(own);
  if (canvas == nullptr) return;
  GameObject& root = canvas->gameObject();

  // Made before the list, so the list is the later child of the same root.
  GameObject& blocker = Child(root, "Blocker");
  blocker.GetComponent<RectTransform>()->SetAnchorsStretch();
  blocker.AddComponent<Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
  blocker.AddComponent<DropdownBlocker>().owner = this;
  blocker_ = &blocker;

  const Rect below = own.canvasRect();
  // 5 options of 48 need 240: a lower edge at 300 leaves 60 and opens down, one at 200 gives -40
  // and opens up.
  const float height = itemHeight * static_cast<float>(options.size());
  GameObject& listObject = Child(root, "Dropdown List");
  RectTransform& listRect = *listObject.GetComponent<RectTransform>();
  // Under the dropdown when it fits on the canvas, else above it.
  const bool fitsBelow = below.yMin() - height >= 0.0f;
  listRect.pivot = {0.0f, fitsBelow ? 1.0f : 0.0f};
  listRect.SetAnchoredRect({0.0f, 0.0f}, {below.xMin(), fitsBelow ? below.yMin() : below.yMax()},
                           {below.width, height});
  Image& background = listObject.AddComponent<Image>();
  background.color = listColor;
  if (listSprite.valid()) {
    background.sprite = listSprite;
    background.type = ImageType::Sliced;
  }
  for (int i = 0; i < static_cast<int>(options.size()); ++i) BuildItem(listObject, i, below.width);
  list_ = &listObject;
}

GameObject& Dropdown::BuildItem(GameObject& listObject, int index, float width) {
  GameObject& item = Child(listObject, "Item " + std::to_string(index));
  RectTransform& rect = *item.GetComponent<RectTransform>();
  rect.pivot = {0.0f, 1.0f};
  // Hung from the list's top edge: item 2 at height 48 starts at y = -96.
  rect.SetAnchoredRect({0.0f, 1.0f}, {0.0f, -itemHeight * static_cast<float>(index)}, {width, itemHeight});
  item.AddComponent<Image>().color = index == value_ ? chosenItemColor : itemColor;
  DropdownItem& handler = item.AddComponent<DropdownItem>();
  handler.owner = this;
  handler.index = index;
  handler.colors.highlightedColor = {1.25f, 1.25f, 1.4f, 1.0f};

  GameObject& labelObject = Child(item, "Label");
  RectTransform& labelRect = *labelObject.GetComponent<RectTransform>();
  labelRect.SetAnchorsStretch();
  labelRect.sizeDelta = {-24.0f, 0.0f};  // a margin on both sides
  Text& label = labelObject.AddComponent<Text>();
  label.text = options[static_cast<size_t>(index)].text;
  label.fontSize = itemFontSize;
  label.color = itemTextColor;
  label.alignment = TextAnchor::MiddleLeft;
  label.raycastTarget = false;
  if (const Text* caption = captionText.get()) label.font = caption->font;
  return item;
}

void Dropdown::Hide() {
  Dismiss(list_);
  Dismiss(blocker_);
}

void Dropdown::Choose(int index) {
  // Closed first, so onValueChanged listeners run with the list gone and may open it again.
  Hide();
  SetValue(index);
}

void DropdownItem::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  if (Dropdown* dropdown = owner.get()) dropdown->Choose(index);  // destroys this item: touch nothing after
}

void DropdownBlocker::OnPointerClick(const PointerEventData&) {
  if (Dropdown* dropdown = owner.get()) dropdown->Hide();
}

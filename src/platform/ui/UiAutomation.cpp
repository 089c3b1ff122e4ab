/*
 * Finds where an element sits on screen, checks that a pointer there would reach it, and feeds the
 * input simulator. Press runs the reachability check before queuing anything, and Click is Press
 * followed by Release. Type takes another path: it focuses the field directly and so does not need
 * the field to be reachable by pointer. The reading functions queue no input.
 */
#include "platform/ui/UiAutomation.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/input/InputSimulator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerRaycast.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

std::string Describe(Vector2 at) {
  return "(" + std::to_string(static_cast<int>(at.x)) + ", " + std::to_string(static_cast<int>(at.y)) + ")";
}

// The root counts as part of its own subtree, which lets a direct hit on the object pass in
// CheckReachable.
bool InSubtree(const GameObject& object, const GameObject& root) {
  return &object == &root || object.transform().IsChildOf(root.transform());
}

// Projects the collider's centre, offset included, through the cameras from last to first and
// takes the first whose pixel rectangle contains the point. A camera that gives no point, or one
// outside its rectangle, is skipped.
std::optional<Vector2> ColliderPoint(const BoxCollider2D& collider) {
  const Vector3 centre = collider.transform().TransformPoint(Vector3(collider.offset, 0.0f));
  const std::vector<Camera*> cameras = Camera::allCameras();
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
    const std::optional<ScreenPoint> p = (*it)->WorldToScreenPoint(centre);
    if (p && (*it)->pixelRect().Contains(p->pixel)) return p->pixel;
  }
  return std::nullopt;
}

}  // namespace

namespace UiAutomation {

std::optional<Vector2> ScreenPointOf(const GameObject& object) {
  // A RectTransform wins over a collider when the object has both.
  if (const auto* rect = object.GetComponent<RectTransform>()) return rect->screenRect().center();
  if (const auto* collider = object.GetComponent<BoxCollider2D>()) return ColliderPoint(*collider);
  return std::nullopt;
}

std::optional<std::string> CheckReachable(const GameObject& object) {
  // The checks go from cause to symptom, so an inactive object is reported as such and not as a
  // missed hit.
  if (!object.activeInHierarchy()) return Quote(object.name()) + " is not active";
  const std::optional<Vector2> at = ScreenPointOf(object);
  if (!at) return Quote(object.name()) + " has no rectangle or collider on screen";
  const std::optional<PointerHit> hit = RaycastPointer(*at);
  if (!hit) return "nothing catches the pointer at " + Describe(*at) + ", the centre of " + Quote(object.name());
  // The hit may be the object or a part of it; or, when the object is a part of a widget (the
  // label of a button), that widget. A plain container above it does not count: that is the
  // pointer landing next to a hidden or see-through target.
  if (InSubtree(*hit->object, object)) return std::nullopt;
  // Aiming at a button's label may hit the button: the label lies in its subtree and the button is
  // a Selectable, so this passes. A hit on a plain panel around the label falls through to the
  // problem below.
  if (InSubtree(object, *hit->object) && hit->object->GetComponent<Selectable>() != nullptr) return std::nullopt;
  return "the pointer at " + Describe(*at) + " lands on " + Quote(hit->object->name()) + ", not " +
         Quote(object.name());
}

std::optional<std::string> Press(GameObject& object) {
  if (auto problem = CheckReachable(object)) return problem;
  // Dereferenced without a test because CheckReachable has just found a point for this object.
  const Vector2 at = *ScreenPointOf(object);
  InputSimulator::MoveMouse(at);
  InputSimulator::PressMouse(at);
  return std::nullopt;
}

// Reachability is not checked here, so a button press can still be let go when something has come
// to cover the element since.
std::optional<std::string> Release(GameObject& object) {
  const std::optional<Vector2> at = ScreenPointOf(object);
  if (!at) return Quote(object.name()) + " has no rectangle or collider on screen";
  InputSimulator::ReleaseMouse(*at);
  return std::nullopt;
}

std::optional<std::string> Click(GameObject& object) {
  // A failed press returns before the release, so no lone release is queued.
  if (auto problem = Press(object)) return problem;
  return Release(object);
}

std::optional<std::string> Type(GameObject& object, std::string_view text) {
  InputField* field = object.GetComponentInChildren<InputField>();
  if (field == nullptr) return Quote(object.name()) + " has no text input";
  if (!field->IsInteractable()) return Quote(object.name()) + " is not interactable";
  // Focus comes first because TypeText names no target field.
  field->ActivateInputField();
  InputSimulator::TypeText(text);
  return std::nullopt;
}

std::optional<bool> Interactable(const GameObject& object) {
  if (const auto* selectable = object.GetComponent<Selectable>()) return selectable->IsInteractable();
  return std::nullopt;
}

std::optional<std::string> DisplayedText(const GameObject& object) {
  if (const auto* field = object.GetComponent<InputField>()) return field->displayText();
  // A dropdown without a caption falls through to a Text on the same object.
  if (const auto* dropdown = object.GetComponent<Dropdown>()) {
    if (const Text* caption = dropdown->captionText.get()) return caption->text;
  }
  if (const auto* text = object.GetComponent<Text>()) return text->text;
  return std::nullopt;
}

}  // namespace UiAutomation

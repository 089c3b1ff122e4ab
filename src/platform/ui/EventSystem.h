#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/Touch.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/PointerRaycast.h"

// Routes this frame's pointer input (Input::pointerEvents: the mouse as pointer 0, fingers
// from 1) to the handlers of the objects under the pointers, each frame in its Update. Put
// one in a scene that has UI or touchable colliders; the most recently enabled one is current
// and the only one that routes. The list of enabled systems is the one registry of the UI that
// the Engine does not own: it holds weak references only, so the systems of an engine that has
// gone are gone from it too, and every engine starts with none (owning it would make the core
// know the UI).
//
// A press goes to the topmost object under the pointer (PointerRaycast). It is a click when
// released over the same receiver, provided the pointer never left that receiver during the
// press: leaving ends the press for good (the receiver gets its exit and, at the release, its
// up, but no click). Enter and exit follow the pointer every frame, also when the UI moves
// under a pointer that stands still.
class EventSystem final : public Component {
public:
  // Pixels a pressed pointer must travel before a drag begins.
  float dragThreshold = 10.0f;

  static EventSystem* current();

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Moves keyboard focus, sending deselect to the old object and select to the new one.
  void SetSelectedGameObject(GameObject* object);
  // The topmost object under the pointer as of the last routing, or null.
  GameObject* hoveredObject(int pointerId = kMousePointerId) const;
  bool IsPointerOverUi(int pointerId = kMousePointerId) const;
  // The current press of this pointer ends without a click (a drag handler that moves something
  // calls it, so letting go after the drag does not also press the button it started on).
  void CancelClick(int pointerId);

  // Routes the pointer events of the current frame (Update does this; call it directly only
  // to route events ahead of Update).
  void Process();

protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

private:
  struct Pointer {
    bool known = false;  // a position has been seen
    bool down = false;
    bool eligibleForClick = false;
    bool dragging = false;
    bool lastHitOnUi = false;
    Vector2 position{0.0f};
    Vector2 pressPosition{0.0f};
    Vector3 worldPosition{0.0f};
    Ref<GameObject> hit;
    std::vector<Ref<GameObject>> hoverChain;  // hit object first, then its ancestors
    Ref<GameObject> pressTarget;              // received the down (or would take the click)
    Ref<GameObject> clickTarget;
    Ref<GameObject> dragTarget;
  };

  void Route(const PointerEvent& event);
  void Move(Pointer& pointer, int pointerId, Vector2 position);
  void Press(Pointer& pointer, int pointerId);
  void Release(Pointer& pointer, int pointerId, bool cancelled);
  // Raycasts at the pointer's position and sends enter and exit for what changed.
  void UpdateHover(Pointer& pointer, int pointerId);
  void ClearHover(Pointer& pointer, int pointerId);
  // Ends every press and hover and drops the focus (when routing stops).
  void LetGo();
  void Unregister();
  PointerEventData DataFor(const Pointer& pointer, int pointerId, Vector2 delta = Vector2(0.0f)) const;

  std::map<int, Pointer> pointers_;
  Ref<GameObject> selected_;
  int processedFrame_ = -1;
  bool processing_ = false;
};

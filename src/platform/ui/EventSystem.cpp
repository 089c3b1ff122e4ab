/*
 * Turns the frame's pointer events into enter, exit, down, up, click, drag and focus calls on
 * scene objects. Process feeds the events through Route; Move comes first there, so the raycast in
 * UpdateHover has set the hit object before Press or Release reads it. Press fixes the targets for
 * the whole press, and Release ends it and forgets them. This per-pointer state lives in
 * pointers_. Handlers may switch the system off midway, so the clean-up then waits until Process
 * has finished routing.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/EventDispatch.h"

namespace {

std::vector<Ref<EventSystem>>& Enabled() {
  static std::vector<Ref<EventSystem>> systems;
  return systems;
}

std::vector<Ref<GameObject>> ChainFrom(GameObject* object) {
  std::vector<Ref<GameObject>> chain;
  for (Transform* t = object != nullptr ? &object->transform() : nullptr; t != nullptr; t = t->parent()) {
    chain.emplace_back(t->gameObject());
  }
  return chain;
}

bool Contains(const std::vector<Ref<GameObject>>& chain, const GameObject* object) {
  // A dead reference reads as null, so a null object must not match one.
  return object != nullptr &&
         std::any_of(chain.begin(), chain.end(), [object](const Ref<GameObject>& r) { return r.get() == object; });
}

}  // namespace

EventSystem* EventSystem::current() {
  auto& systems = Enabled();
  std::erase_if(systems, [](const Ref<EventSystem>& r) { return !r; });
  return systems.empty() ? nullptr : systems.back().get();
}

void EventSystem::OnEnable() {
  // Taken out before it is appended, so re-enabling moves it to the end without a duplicate.
  std::erase_if(Enabled(), [this](const Ref<EventSystem>& r) { return !r || r.get() == this; });
  Enabled().emplace_back(this);
}

void EventSystem::OnDisable() {
  Unregister();
  // LetGo clears pointers_, and while routing, Process and its callees hold references into that
  // map.
  if (!processing_) LetGo();  // else Process lets go once its routing is done
}

void EventSystem::LetGo() {
  for (auto& [id, pointer] : pointers_) {
    // Released as cancelled: up and end of drag are sent, a click is not.
    if (pointer.down) Release(pointer, id, true);
    ClearHover(pointer, id);
  }
  pointers_.clear();
  SetSelectedGameObject(nullptr);
}

void EventSystem::Unregister() {
  std::erase_if(Enabled(), [this](const Ref<EventSystem>& r) { return !r || r.get() == this; });
}

void EventSystem::Update() { Process(); }

void EventSystem::Process() {
  // One pass a frame: after a direct call, the same frame's Update returns here.
  if (current() != this || processedFrame_ == Time::frameCount()) return;
  processedFrame_ = Time::frameCount();
  // Copy: handlers may read Input, which is fine, but must not see the list shift under them.
  const std::vector<PointerEvent> events = Input::pointerEvents();
  processing_ = true;
  std::vector<int> routed;
  for (const PointerEvent& event : events) {
    if (!isActiveAndEnabled()) break;  // a handler switched routing off
    Route(event);
    routed.push_back(event.pointerId);
  }
  // Pointers that stood still: what lies under them may have moved, appeared or vanished.
  for (auto& [id, pointer] : pointers_) {
    if (!isActiveAndEnabled()) break;
    if (pointer.known && std::find(routed.begin(), routed.end(), id) == routed.end()) UpdateHover(pointer, id);
  }
  processing_ = false;
  if (!isActiveAndEnabled()) {
    LetGo();
    return;
  }
  // Lifted fingers are dropped; the mouse entry stays, keeping its last position for the next
  // delta.
  std::erase_if(pointers_, [](const auto& entry) { return entry.first != kMousePointerId && !entry.second.down; });
}

void EventSystem::Route(const PointerEvent& event) {
  Pointer& pointer = pointers_[event.pointerId];
  switch (event.kind) {
    case PointerEvent::Kind::Move: Move(pointer, event.pointerId, event.position); return;
    case PointerEvent::Kind::Down:
      // Brings the hit up to date first, as a finger's down may be its first event.
      Move(pointer, event.pointerId, event.position);
      Press(pointer, event.pointerId);
      return;
    case PointerEvent::Kind::Up:
    case PointerEvent::Kind::Cancel: {
      Move(pointer, event.pointerId, event.position);
      Release(pointer, event.pointerId, event.kind == PointerEvent::Kind::Cancel);
      // A finger that lifts is gone; the mouse stays where it is.
      if (event.pointerId != kMousePointerId) ClearHover(pointer, event.pointerId);
      return;
    }
  }
}

PointerEventData EventSystem::DataFor(const Pointer& pointer, int pointerId, Vector2 delta) const {
  PointerEventData data;
  data.pointerId = pointerId;
  data.position = pointer.position;
  data.delta = delta;
  data.pressPosition = pointer.pressPosition;
  data.worldPosition = pointer.worldPosition;
  data.hitObject = pointer.hit;
  data.pressTarget = pointer.pressTarget;
  data.dragging = pointer.dragging;
  return data;
}

void EventSystem::Move(Pointer& pointer, int pointerId, Vector2 position) {
  // The first position seen has nothing to compare with and counts as no movement.
  const bool moved = pointer.known && position != pointer.position;
  const Vector2 delta = moved ? position - pointer.position : Vector2(0.0f);
  pointer.known = true;
  pointer.position = position;
  UpdateHover(pointer, pointerId);
  if (!pointer.down || !moved) return;
  // Measured from the press, not per step: with threshold 10, moves of 6 and then 5 the same way
  // start the drag on the second, which sends both begin and drag with delta 5.
  if (!pointer.dragging && pointer.dragTarget && glm::length(position - pointer.pressPosition) >= dragThreshold) {
    pointer.dragging = true;
    Dispatch<IBeginDragHandler>(pointer.dragTarget.get(), DataFor(pointer, pointerId, delta));
    // Dragging something else than what was pressed ends that press, as in a scroll view
    // dragged from one of its buttons.
    if (pointer.pressTarget != pointer.dragTarget) {
      Dispatch<IPointerUpHandler>(pointer.pressTarget.get(), DataFor(pointer, pointerId));
      pointer.pressTarget.reset();
      pointer.eligibleForClick = false;
    }
  }
  if (pointer.dragging) Dispatch<IDragHandler>(pointer.dragTarget.get(), DataFor(pointer, pointerId, delta));
}

void EventSystem::Press(Pointer& pointer, int pointerId) {
  // A second down while held keeps the targets of the first.
  if (pointer.down) return;
  pointer.down = true;
  pointer.dragging = false;
  pointer.pressPosition = pointer.position;
  GameObject* hit = pointer.hit.get();
  const PointerEventData data = DataFor(pointer, pointerId);
  GameObject* downTarget = Dispatch<IPointerDownHandler>(hit, data);
  pointer.clickTarget = FindHandlerObject<IPointerClickHandler>(hit);
  pointer.pressTarget = downTarget != nullptr ? downTarget : pointer.clickTarget.get();
  pointer.dragTarget = FindHandlerObject<IDragHandler>(hit);
  pointer.eligibleForClick = pointer.clickTarget.get() != nullptr;
  // Pressing where nothing takes focus passes null and so clears it.
  SetSelectedGameObject(FindHandlerObject<ISelectHandler>(hit));
}

void EventSystem::Release(Pointer& pointer, int pointerId, bool cancelled) {
  if (!pointer.down) return;
  // Taken before the flags are reset, so the handlers called here still see dragging and the press
  // target as they were.
  const PointerEventData data = DataFor(pointer, pointerId);
  Dispatch<IPointerUpHandler>(pointer.pressTarget.get(), data);
  // Receivers are compared, not hit objects: pressing a button's label and releasing on its icon
  // is still a click.
  if (!cancelled && pointer.eligibleForClick &&
      FindHandlerObject<IPointerClickHandler>(pointer.hit.get()) == pointer.clickTarget.get()) {
    Dispatch<IPointerClickHandler>(pointer.clickTarget.get(), data);
  }
  if (pointer.dragging) Dispatch<IEndDragHandler>(pointer.dragTarget.get(), data);
  pointer.down = false;
  pointer.dragging = false;
  pointer.eligibleForClick = false;
  pointer.pressTarget.reset();
  pointer.clickTarget.reset();
  pointer.dragTarget.reset();
}

void EventSystem::UpdateHover(Pointer& pointer, int pointerId) {
  const std::optional<PointerHit> hit = RaycastPointer(pointer.position);
  GameObject* object = hit ? hit->object : nullptr;
  pointer.lastHitOnUi = hit && hit->onUi;
  if (hit) pointer.worldPosition = hit->worldPosition;
  std::vector<Ref<GameObject>> chain = ChainFrom(object);
  // Same chain, no enter or exit; world position and UI flag above are refreshed all the same.
  if (chain == pointer.hoverChain) return;
  pointer.hit = object;
  const PointerEventData data = DataFor(pointer, pointerId);
  // Going from button A to button B in one panel exits A and enters B; the panel, in both chains,
  // hears nothing.
  for (const Ref<GameObject>& left : pointer.hoverChain) {
    if (left && !Contains(chain, left.get())) DispatchTo<IPointerExitHandler>(*left, data);
  }
  const std::vector<Ref<GameObject>> previous = std::move(pointer.hoverChain);
  pointer.hoverChain = chain;
  // Walked backwards, so an ancestor is entered before its children.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (*it && !Contains(previous, it->get())) DispatchTo<IPointerEnterHandler>(**it, data);
  }
  // Leaving the pressed object ends the chance of a click for this press.
  if (pointer.down && pointer.clickTarget && !Contains(pointer.hoverChain, pointer.clickTarget.get())) {
    pointer.eligibleForClick = false;
  }
}

void EventSystem::ClearHover(Pointer& pointer, int pointerId) {
  const PointerEventData data = DataFor(pointer, pointerId);
  // Emptied before the exits go out, so handlers already find nothing hovered.
  const std::vector<Ref<GameObject>> previous = std::move(pointer.hoverChain);
  pointer.hoverChain.clear();
  pointer.hit.reset();
  for (const Ref<GameObject>& left : previous) {
    if (left) DispatchTo<IPointerExitHandler>(*left, data);
  }
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (selected_.get() == object) return;
  GameObject* previous = selected_.get();
  // Set before any handler runs: if the deselect handler picks another object, the check below
  // withholds the select from this one.
  selected_ = object;
  if (previous != nullptr) DispatchTo<IDeselectHandler>(*previous);
  if (object != nullptr && selected_.get() == object) DispatchTo<ISelectHandler>(*object);
}

GameObject* EventSystem::hoveredObject(int pointerId) const {
  const auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second.hit.get();
}

void EventSystem::CancelClick(int pointerId) {
  // Only the click is dropped; up and end of drag still come, and the next press starts afresh.
  if (const auto it = pointers_.find(pointerId); it != pointers_.end()) it->second.eligibleForClick = false;
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
  const auto it = pointers_.find(pointerId);
  // The live hit is checked too, since the flag outlasts an object destroyed after the raycast.
  return it != pointers_.end() && it->second.hit && it->second.lastHitOnUi;
}

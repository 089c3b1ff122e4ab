#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/PointerEvents.h"

// Delivery of one kind of pointer event to the components that handle it.

inline void InvokeHandler(IPointerDownHandler& h, const PointerEventData& d) { h.OnPointerDown(d); }
inline void InvokeHandler(IPointerUpHandler& h, const PointerEventData& d) { h.OnPointerUp(d); }
inline void InvokeHandler(IPointerClickHandler& h, const PointerEventData& d) { h.OnPointerClick(d); }
inline void InvokeHandler(IPointerEnterHandler& h, const PointerEventData& d) { h.OnPointerEnter(d); }
inline void InvokeHandler(IPointerExitHandler& h, const PointerEventData& d) { h.OnPointerExit(d); }
inline void InvokeHandler(IBeginDragHandler& h, const PointerEventData& d) { h.OnBeginDrag(d); }
inline void InvokeHandler(IDragHandler& h, const PointerEventData& d) { h.OnDrag(d); }
inline void InvokeHandler(IEndDragHandler& h, const PointerEventData& d) { h.OnEndDrag(d); }
inline void InvokeHandler(ISelectHandler& h, const PointerEventData&) { h.OnSelect(); }
inline void InvokeHandler(IDeselectHandler& h, const PointerEventData&) { h.OnDeselect(); }

template <class Handler>
bool HasHandler(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get()) != nullptr) return true;
  }
  return false;
}

// The object itself or its nearest ancestor with an active component handling the event.
template <class Handler>
GameObject* FindHandlerObject(GameObject* from) {
  for (Transform* t = from != nullptr ? &from->transform() : nullptr; t != nullptr; t = t->parent()) {
    if (HasHandler<Handler>(t->gameObject())) return &t->gameObject();
  }
  return nullptr;
}

// Sends the event to every active handling component of `object`. A handler may disable or
// destroy the others; those are skipped.
template <class Handler>
void DispatchTo(GameObject& object, const PointerEventData& data = {}) {
  std::vector<Ref<Component>> receivers;
  for (const auto& c : object.components()) {
    if (dynamic_cast<Handler*>(c.get()) != nullptr) receivers.emplace_back(c.get());
  }
  for (const Ref<Component>& receiver : receivers) {
    Component* c = receiver.get();
    if (c != nullptr && c->isActiveAndEnabled()) InvokeHandler(*dynamic_cast<Handler*>(c), data);
  }
}

// Sends the event to the handling object found from `from` upwards; returns it, or null.
template <class Handler>
GameObject* Dispatch(GameObject* from, const PointerEventData& data) {
  GameObject* target = FindHandlerObject<Handler>(from);
  if (target != nullptr) DispatchTo<Handler>(*target, data);
  return target;
}

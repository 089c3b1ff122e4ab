#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

// What a pointer handler is told. Positions are screen pixels (origin top-left, y down).
struct PointerEventData {
  int pointerId = 0;  // 0 is the mouse, fingers from 1
  Vector2 position{0.0f};
  Vector2 delta{0.0f};  // movement since the previous event of this pointer
  Vector2 pressPosition{0.0f};
  // Where a ray through the pointer met the object it hit (the x-y plane for colliders,
  // canvas units for UI).
  Vector3 worldPosition{0.0f};
  Ref<GameObject> hitObject;    // topmost object under the pointer that accepts it
  Ref<GameObject> pressTarget;  // receiver of the down event of the current press
  bool dragging = false;
};

// Pointer handlers. A component implements the ones it cares about; the event system sends
// each event to the object under the pointer, or if that object has no component handling
// it, to the nearest ancestor that has (so a button's label passes its clicks to the button).
// Every enabled component of that object implementing the handler receives the event.
class IPointerDownHandler {
public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// Sent to the press target when the press ends, wherever the pointer is then.
class IPointerUpHandler {
public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// Sent when a press is released over the object it started on and the pointer never left it
// in between.
class IPointerClickHandler {
public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// Enter and exit go to the object under the pointer and to each of its ancestors as the
// pointer crosses into and out of them.
class IPointerEnterHandler {
public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& data) = 0;
};

// A drag starts when a pressed pointer has moved dragThreshold pixels from where it went down;
// its events go to the object that handled dragging under the press, until the release.
class IBeginDragHandler {
public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

// Keyboard focus: a press selects the nearest object that handles selection under the
// pointer (a press elsewhere deselects).
class ISelectHandler {
public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};

class IDeselectHandler {
public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

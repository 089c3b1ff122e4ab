#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class RectTransform;

// Base of the visible UI elements (Image, Text): a colour and whether it catches pointer rays.
// Drawn in the RectTransform of its object (added on first use when missing).
class Graphic : public Component {
public:
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  bool raycastTarget = true;

  RectTransform& rectTransform();

protected:
  Graphic() = default;
};

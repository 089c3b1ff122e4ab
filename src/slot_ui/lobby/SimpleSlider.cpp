/*
 * Reads and writes the bar's value straight through the image's fill amount, with no copy kept
 * beside it.
 */
#include "slot_ui/lobby/SimpleSlider.h"

#include <algorithm>

#include "platform/ui/Image.h"

namespace Zelto {

float SimpleSlider::value() const {
  const Image* image = fillImage.get();
  return image != nullptr ? image->fillAmount : 0.0f;
}

void SimpleSlider::SetValue(float value) {
  if (Image* image = fillImage.get()) image->fillAmount = std::clamp(value, 0.0f, 1.0f);
}

}  // namespace Zelto

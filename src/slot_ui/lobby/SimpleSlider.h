#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Image;

namespace Zelto {

// A progress bar drawn by a filled image: its value is the image's fill amount, so the bar
// shows exactly what was set and nothing has to be kept in step. Without an image the value is
// 0 and setting it does nothing.
class SimpleSlider final : public Component {
public:
  Ref<Image> fillImage;

  float value() const;
  // Clamped to 0..1, the range of a fill amount.
  void SetValue(float value);
};

}  // namespace Zelto

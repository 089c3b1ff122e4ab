#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Image;
class RectTransform;

// Slides a level bar by its fill: each frame the rectangle's x = (fill amount - 1) x its width,
// so a full bar sits at 0 and an empty one one whole width to the left (under a mask). The
// image and rectangle are its own object's.
class LevelFiller final : public Component {
protected:
  void Start() override;
  void Update() override;

private:
  Ref<Image> image_;
  Ref<RectTransform> rt_;
};

/*
 * Looks up the image and rectangle once at Start, then places the rectangle from the fill amount
 * on each update.
 */
#include "shell/scene/LevelFiller.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void LevelFiller::Start() {
  image_ = Ref<Image>(gameObject().GetComponent<Image>());
  rt_ = Ref<RectTransform>(gameObject().GetComponent<RectTransform>());
}

void LevelFiller::Update() {
  Image* image = image_.get();
  RectTransform* rt = rt_.get();
  if (image == nullptr || rt == nullptr) return;
  // A fill of 0.25 and a width of 200 give -0.75 x 200 = -150.
  rt->anchoredPosition.x = (image->fillAmount - 1.0f) * rt->rect().width;
}

/*
 * Steps a carousel panel down through a shared list of places, either at once or with a tween.
 * Both moves end the previous tween before they change the index, so two steps never pull at the
 * panel together.
 */
#include "slot_ui/lobby/Slide.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace Zelto {

Slide::Slide(Ref<RectTransform> rectTransform, int place, Positions places)
    : rT(std::move(rectTransform)), position(place), positions(std::move(places)) {}

void Slide::Place() {
  RectTransform* rect = rT.get();
  if (rect == nullptr || position < 0 || position >= static_cast<int>(positions->size())) return;
  rect->anchoredPosition = (*positions)[static_cast<size_t>(position)];
}

void Slide::MoveLeft() {
  Tweens::Cancel(tween_, true);
  tween_ = {};
  --position;
  // With five places Length() is 4, the index of the place at the far right, so the panel lands on
  // 3, the last shown one.
  if (position < 0) position = Length() - 1;
  Place();
}

void Slide::MoveLeft(float time, std::function<void()> completeCallBack) {
  Tweens::Cancel(tween_, true);
  tween_ = {};
  --position;
  if (position < 0) {
    // Parked left of the view: round to the far right, then in behind the others.
    position = Length();
    Place();
    position = Length() - 1;
  }
  RectTransform* rect = rT.get();
  if (rect == nullptr) {
    if (completeCallBack) completeCallBack();
    return;
  }
  const Vector2 target = (*positions)[static_cast<size_t>(position)];
  // The update holds the panel by Ref, not this Slide, and does nothing once the panel is gone.
  const Ref<RectTransform> panel(rT);
  tween_ = Tweens::Value(rect->gameObject(), rect->anchoredPosition.x, target.x, time)
               .SetEase(EaseAnim::EaseLinear)
               .SetOnUpdate([panel, y = target.y](float x) {
                 if (RectTransform* moving = panel.get()) moving->anchoredPosition = {x, y};
               })
               .SetOnComplete(std::move(completeCallBack))
               .id();
}

}  // namespace Zelto

/*
 * Lays the panels out on a table of places shared with the slides, then shifts every slide one
 * place left whenever the interval has elapsed. Start has to run first: it fills that table and
 * decides whether Update does anything. Both ways of moving advance the same counter, which
 * SetNavi turns into the lit dot.
 */
#include "slot_ui/lobby/GuiSlider.h"

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/ParallelTween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Zelto {

void GuiSlider::Start() {
  parent = gameObject().GetComponent<RectTransform>();
  length = static_cast<int>(sliderTransforms.size());
  sliderOn = length > 1;
  slides.clear();
  sliderPositions->clear();
  const RectTransform* first = length > 0 ? sliderTransforms.front().get() : nullptr;
  if (first != nullptr) {
    const float width = parent ? parent->rect().width : first->rect().width;
    const Vector2 origin = first->anchoredPosition;
    for (int i = 0; i <= length; ++i) {
      // With three panels 800 wide and the first at x = 0, the places are -800, 0, 800 and 1600;
      // the panels take places 1 to 3.
      sliderPositions->push_back({origin.x + width * static_cast<float>(i - 1), origin.y});
    }
    for (int i = 0; i < length; ++i) {
      slides.emplace_back(sliderTransforms[static_cast<size_t>(i)], i + 1, sliderPositions);
      slides.back().Place();
    }
  } else {
    sliderOn = false;  // no place to lay the row out from
  }
  SetNavi();
}

void GuiSlider::Update() {
  if (!sliderOn) return;
  dTime += Time::deltaTime();
  if (dTime < changeTime) return;
  dTime = 0.0f;
  MoveLeft(kMoveTime, {});
}

void GuiSlider::MoveLeft(float time, std::function<void()> completeCallBack) {
  if (moving) return;
  moving = true;
  ++current;
  SetNavi();
  ParallelTween group;
  for (Slide& slide : slides) {
    // Each entry keeps a reference into slides, so that vector must not be rebuilt or resized
    // while the group runs.
    group.Add([&slide, time](ParallelTween::Done done) { slide.MoveLeft(time, std::move(done)); });
  }
  const Ref<GuiSlider> self(this);
  group.Start([self, completeCallBack = std::move(completeCallBack)] {
    GuiSlider* slider = self.get();
    if (slider == nullptr) return;
    // Cleared before the callback, so that the callback can itself start the next move.
    slider->moving = false;
    if (completeCallBack) completeCallBack();
  });
}

void GuiSlider::MoveLeft() {
  for (Slide& slide : slides) slide.MoveLeft();
  ++current;
  SetNavi();
}

void GuiSlider::SetNavi() {
  if (navs.empty()) return;
  // With 3 dots, the fourth move lights dot 1.
  const int full = current % static_cast<int>(navs.size());
  for (size_t i = 0; i < navs.size(); ++i) {
    if (Image* dot = navs[i].get()) dot->sprite = static_cast<int>(i) == full ? fullNav : emptyNav;
  }
}

}  // namespace Zelto

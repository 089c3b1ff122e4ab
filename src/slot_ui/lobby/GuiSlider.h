#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "slot_ui/lobby/Slide.h"

class Image;
class RectTransform;

namespace Zelto {

// The lobby's banner carousel: every changeTime seconds the row of panels moves one place to
// the left in 0.2 s, endlessly, and a row of dots shows which move it is at.
//
// Before the first frame the panels are laid out one width of this object's rectangle apart,
// starting where the first panel stands, with one more place parked left of the view: the
// panel at place 1 slides out to the left while the next slides in from the right, and the
// parked one comes round to the far right, so after as many moves as there are panels the
// first is shown again. One panel (or none) never moves.
//
// sliderTransforms are the panels in display order (children of this object, so they share
// its anchoring); navs are the dot images, which may be fewer than the panels or none.
class GuiSlider final : public Component {
public:
  static constexpr float kMoveTime = 0.2f;

  std::vector<Ref<RectTransform>> sliderTransforms;
  std::vector<Ref<Image>> navs;
  Sprite emptyNav;
  Sprite fullNav;
  float changeTime = 3.0f;  // seconds between automatic moves

  // Built before the first frame.
  std::vector<Slide> slides;
  Ref<RectTransform> parent;
  // Shared with the slides; length + 1 places, entry 0 the parking place.
  std::shared_ptr<std::vector<Vector2>> sliderPositions = std::make_shared<std::vector<Vector2>>();
  int current = 0;  // moves made
  int length = 0;   // panels
  bool sliderOn = false;
  float dTime = 0.0f;  // seconds since the last automatic move
  bool moving = false;

  // One animated move of every panel; ignored while one runs. completeCallBack runs once all
  // panels have arrived.
  void MoveLeft(float time, std::function<void()> completeCallBack);
  // One move without animation: every panel jumps a place (cutting short a running move).
  void MoveLeft();
  // Dot current % dots shows fullNav, the others emptyNav.
  void SetNavi();

protected:
  void Start() override;
  void Update() override;
};

}  // namespace Zelto

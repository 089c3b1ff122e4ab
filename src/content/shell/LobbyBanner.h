#pragma once

#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

class Button;
class GameObject;
class Image;
class RectTransform;

// The lobby's banner carousel: a row of banner panels the width of the carousel, the first
// in view, the others parked to its right, and a row of navigation dots under it. The whole
// carousel is one button ("Banner").
namespace LobbyBanner {

struct Carousel {
  Ref<RectTransform> parent;
  std::vector<Ref<RectTransform>> panels;  // in display order
  std::vector<Ref<Image>> dots;
  Sprite emptyDot;
  Sprite fullDot;
  Ref<Button> button;
};

// Panels are placed one carousel width apart, so whatever is drawn after the carousel to its
// right hides the parked ones.
Carousel Build(GameObject& parent, Vector2 centre, Vector2 size, std::function<void()> onClick);

}  // namespace LobbyBanner

#pragma once

#include <functional>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "slot_ui/popups/PopupTypes.h"

class CanvasGroup;
class GameObject;
class RectTransform;

namespace Zelto {

// The opening and closing animation of a window, set by its options: the whole window fades
// (group alpha), or its panel moves to a place in the window area, or the panel grows from
// nothing along the chosen axes. Sits on the window's root, whose rectangle is the window area.
class GuiFader final : public Component {
public:
  std::optional<WindowOpions> options;
  Ref<RectTransform> panel;    // the window's visible body
  Ref<GameObject> background;  // the dimming behind the panel, optional
  Ref<GameObject> mask;        // optional

  // Shows mask, panel and background and runs the opening animation; `done` runs when it has
  // finished (at once when there is neither a background nor a panel).
  void ShowAnimation(std::function<void()> done);
  // The closing animation, mirrored with the out settings.
  void HideAnimation(std::function<void()> done);

  bool animating() const;

protected:
  void OnDestroy() override;

private:
  struct Motion {
    WinAnimType kind = WinAnimType::AlphaFade;
    float time = 0.0f;
    EaseAnim ease = EaseAnim::EaseLinear;
    bool opening = true;
  };

  void Run(const Motion& motion, std::function<void()> done);
  // Prepares the moving parts and returns how one progress value (0..1) poses the window.
  std::function<void(float)> Pose(const Motion& motion);
  std::function<void(float)> FadePose(bool opening);
  std::function<void(float)> MovePose(const MoveAnim& move);
  std::function<void(float)> ScalePose(ScaleType type, bool opening);
  CanvasGroup& Group();

  TweenHandle tween_;
};

}  // namespace Zelto

#pragma once

#include <functional>
#include <optional>

#include "platform/core/Ref.h"
#include "platform/ui/UIFader.h"
#include "slot_ui/popups/PopupTypes.h"

class GameObject;
class RectTransform;

namespace Zelto {

// The opening and closing animation of a window, set by its options: the whole window fades
// (group alpha), or its panel moves to a place in the window area, or the panel grows from
// nothing along the chosen axes. Sits on the window's root, whose rectangle is the window area.
//
// It is the UI's fader with a window's settings: before each opening or closing it turns the
// options of that direction into the fader's settings, because only this layer knows where a
// panel is placed (the move targets) and a window's two directions may animate differently.
class GuiFader final : public UIFader {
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

private:
  // One direction's settings of the window options.
  struct Direction {
    WinAnimType kind;
    MoveAnim move;
    ScaleAnim scale;
    FadeAnim fade;
    EaseAnim ease;
  };

  void Animate(const Direction& direction, bool opening, std::function<void()> done);
  // Sets the fader up for one direction and poses the window where that direction starts.
  void Prepare(WinAnimType kind, const MoveAnim& move, const ScaleAnim& scale, bool opening);
};

}  // namespace Zelto

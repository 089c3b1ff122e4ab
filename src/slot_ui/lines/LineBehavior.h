#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/event/ChangeEvent.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/routine/RoutineHandle.h"
#include "slot/win/LineEvaluator.h"

class GameObject;
class Routine;
class SpriteRenderer;
class TextMesh;

namespace Zelto {

class LineButtonBehavior;
class LinesController;

// One pay line: its window positions (one per reel, inherited with the win evaluation), its
// selection, and its drawing as a row of sprite dots along its path. A prepared line is
// invisible; selecting it plays a short burn in which the dots appear a few at a time from
// the first to the last and vanish again. The win presentation shows, flashes and hides the
// same dots.
class LineBehavior final : public LineEvaluator {
public:
  using Callback = std::function<void()>;

  // Dots switched per frame by a burn.
  static constexpr int kBurnGroup = 3;
  // How long a burnt line stays drawn, and how long after erasing the burn ends.
  static constexpr float kBurnHold = 1.5f;

  std::int32_t number = 0;  // 1 for the first line
  bool winTweenComplete = true;
  // One per dot, read from the dot when the line is prepared; carry "_FadeEnable" for flashing.
  std::vector<MaterialPropertyBlock> mpB;
  std::vector<Ref<GameObject>> dotList;   // in path order
  std::vector<Ref<SpriteRenderer>> rend;  // the dots' renderers, same order

  // The line's own dot settings (replaced by the controller's on generated lines).
  Sprite dotSprite;
  std::shared_ptr<Material> dotMaterial;
  std::int32_t dotSortingLayerID = 0;
  std::int32_t dotSortingOrder = 0;
  float dotDistance = 2.0f;

  // The pay-table window's diagram of this line.
  Color lineInfoColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color lineInfoBGColor{0.0f, 0.0f, 1.0f, 1.0f};

  ChangeEvent<bool> ChangeSelectionEvent;  // raised with the new selection state
  Ref<LinesController> linesController;
  Ref<TextMesh> winText;  // the pay read-out of a flashing winning line, made on first use
  bool burnCancel = false;

  bool IsSelected() const override { return isSelected_; }
  bool IsWinTweenComplete() const { return winTweenComplete; }
  // The line's touch badge among its children, or null.
  LineButtonBehavior* LineButton() const;

  // Prepares the line once, when its controller starts: path, dots (hidden), property blocks,
  // badge wiring. Generated lines take the controller's dot settings.
  void InitStart(LinesController& controller, bool useLinesControllerMaterial);

  // Makes one hidden-or-shown dot per placement point along `positions` (world space), children
  // of this line; none for fewer than two points.
  std::optional<std::vector<Ref<GameObject>>> CreateDotLine(const std::vector<Vector3>& positions, const Sprite& sprite,
                                                            const std::shared_ptr<Material>& material,
                                                            std::int32_t sortingLayerID, std::int32_t sortingOrder,
                                                            float distance, bool setActive);

  // `setVisible` is not used: the burn, and later the win presentation, decide what shows.
  void Select(bool setVisible, float burnDelay);
  void Select(bool setVisible, bool burn, float burnDelay);
  void DeSelect();

  // Replaces any running burn; hides the dots and, with `burn`, starts a new burn at once.
  // `burnDelay` is accepted for the callers' sake but not applied.
  void LineBurn(bool burn, float burnDelay, Callback completeCallBack = {});
  Routine LineBurnC(int dotCount, float burnDelay, Callback completeCallBack);

  void SetLineVisible(bool visible);
  void SetLineRenderOrder(std::int32_t order);
  // Switches the dots' "_FadeEnable" (the drawing pulses them while it is set).
  void LineFlashing(bool flashing);
  // Shows the pay read-out of a winning line that pays coins (made on first use, when the
  // controller has a read-out template and shows read-outs), or hides it. The win presentation
  // shows one line's read-out at a time, with the line's own step, so read-outs of lines that
  // share a middle position never cover each other.
  void ShowWinText(bool show);

  void ButtonClickHandler();
  void OnChangeSelectionEvent() { ChangeSelectionEvent.Raise(isSelected_); }

protected:
  void OnDestroy() override;

private:
  std::vector<Vector3> PathPositions() const;
  Vector3 MiddleWindowPosition() const;

  bool isSelected_ = false;
  RoutineHandle burnRoutine_;
  Ref<LineButtonBehavior> button_;
  ChangeEventToken buttonClickToken_;
  ChangeEventToken refreshToken_;
};

}  // namespace Zelto

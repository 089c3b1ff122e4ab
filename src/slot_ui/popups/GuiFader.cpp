#include "slot_ui/popups/GuiFader.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "slot_ui/popups/WindowPlacement.h"

namespace Zelto {

namespace {

// The pivot a scale animation grows from, so that the named edge stays put.
Vector2 ScalePivot(ScaleType type, Vector2 pivot) {
  switch (type) {
    case ScaleType::Top: return {pivot.x, 1.0f};
    case ScaleType::Bottom: return {pivot.x, 0.0f};
    case ScaleType::Left: return {0.0f, pivot.y};
    case ScaleType::Right: return {1.0f, pivot.y};
    case ScaleType::CenterXY:
    case ScaleType::CenterX:
    case ScaleType::CenterY: break;
  }
  return {0.5f, 0.5f};
}

// Which axes shrink to nothing at progress 0.
Vector2 ScaledAxes(ScaleType type) {
  switch (type) {
    case ScaleType::CenterX:
    case ScaleType::Left:
    case ScaleType::Right: return {1.0f, 0.0f};
    case ScaleType::CenterY:
    case ScaleType::Top:
    case ScaleType::Bottom: return {0.0f, 1.0f};
    case ScaleType::CenterXY: break;
  }
  return {1.0f, 1.0f};
}

// Moves the pivot without moving the drawn rectangle (at the element's current scale).
void SetPivotInPlace(RectTransform& rect, Vector2 pivot, Vector2 scale) {
  rect.anchoredPosition += (pivot - rect.pivot) * rect.size() * scale;
  rect.pivot = pivot;
}

void Show(const Ref<GameObject>& object) {
  if (GameObject* o = object.get()) o->SetActive(true);
}

}  // namespace

void GuiFader::OnDestroy() { Tweens::Cancel(tween_); }

bool GuiFader::animating() const { return Tweens::IsTweening(tween_); }

CanvasGroup& GuiFader::Group() {
  if (CanvasGroup* group = gameObject().GetComponent<CanvasGroup>()) return *group;
  return gameObject().AddComponent<CanvasGroup>();
}

void GuiFader::ShowAnimation(std::function<void()> done) {
  const WindowOpions o = options.value_or(WindowOpions{});
  const float time = o.inAnim == WinAnimType::Move    ? o.inMoveAnim.time
                     : o.inAnim == WinAnimType::Scale ? o.inScaleAnim.time
                                                      : o.inFadeAnim.time;
  Run({o.inAnim, time, o.inEase, true}, std::move(done));
}

void GuiFader::HideAnimation(std::function<void()> done) {
  const WindowOpions o = options.value_or(WindowOpions{});
  const float time = o.outAnim == WinAnimType::Move    ? o.outMoveAnim.time
                     : o.outAnim == WinAnimType::Scale ? o.outScaleAnim.time
                                                       : o.outFadeAnim.time;
  Run({o.outAnim, time, o.outEase, false}, std::move(done));
}

void GuiFader::Run(const Motion& motion, std::function<void()> done) {
  Tweens::Cancel(tween_);
  tween_ = {};
  if (!background && !panel) {
    if (done) done();
    return;
  }
  Show(mask);
  if (panel) Show(Ref<GameObject>(&panel->gameObject()));
  Show(background);
  std::function<void(float)> pose = Pose(motion);
  pose(0.0f);
  Ref<GuiFader> self(this);
  tween_ = Tweens::Value(gameObject(), 0.0f, 1.0f, motion.time)
               .SetEase(motion.ease)
               .SetOnUpdate([pose](float t) { pose(t); })
               .SetOnComplete([self, done = std::move(done)] {
                 if (GuiFader* fader = self.get()) fader->tween_ = {};
                 if (done) done();
               })
               .id();
}

std::function<void(float)> GuiFader::Pose(const Motion& motion) {
  const WindowOpions o = options.value_or(WindowOpions{});
  switch (motion.kind) {
    case WinAnimType::Move: return MovePose(motion.opening ? o.inMoveAnim : o.outMoveAnim);
    case WinAnimType::Scale:
      return ScalePose(motion.opening ? o.inScaleAnim.scaleType : o.outScaleAnim.scaleType, motion.opening);
    case WinAnimType::AlphaFade: break;
  }
  return FadePose(motion.opening);
}

std::function<void(float)> GuiFader::FadePose(bool opening) {
  Ref<CanvasGroup> group(&Group());
  return [group, opening](float t) {
    if (CanvasGroup* g = group.get()) g->alpha = opening ? t : 1.0f - t;
  };
}

std::function<void(float)> GuiFader::MovePose(const MoveAnim& move) {
  RectTransform* body = panel.get();
  const RectTransform* area = gameObject().GetComponent<RectTransform>();
  if (body == nullptr || area == nullptr) return [](float) {};
  const Rect start = body->canvasRect();
  const Vector2 from = start.center();
  const Vector2 to = PanelCenterAt(move.toPosition, area->canvasRect(), start.size() * 0.5f,
                                   Vector2{move.customPosition.x, move.customPosition.y})
                         .value_or(from);
  Ref<RectTransform> target(body);
  return [target, from, to](float t) {
    if (RectTransform* p = target.get()) MovePanelCenterTo(*p, from + (to - from) * t);
  };
}

std::function<void(float)> GuiFader::ScalePose(ScaleType type, bool opening) {
  RectTransform* body = panel.get();
  if (body == nullptr) return [](float) {};
  const Vector3 full = body->transform().localScale();
  SetPivotInPlace(*body, ScalePivot(type, body->pivot), {full.x, full.y});
  const Vector2 axes = ScaledAxes(type);
  Ref<RectTransform> target(body);
  return [target, full, axes, opening](float t) {
    RectTransform* p = target.get();
    if (p == nullptr) return;
    const float shown = opening ? t : 1.0f - t;
    const Vector2 factor = Vector2{1.0f} - axes + axes * shown;
    p->transform().SetLocalScale({full.x * factor.x, full.y * factor.y, full.z});
  };
}

}  // namespace Zelto

/*
 * Gives each child sprite a lit twin and runs one endless routine that lights the twins in the
 * pattern lampFlash names. lampsOn, lit_ and tweens_ share one index per lamp, so Start fills all
 * three before the routine begins. EnableLamp marks a lamp lit and its tween's completion clears
 * the mark, which keeps enabledCount in step with lit_. A new mode takes effect at the top of the
 * routine's next pass, after the old mode's lamps are put out.
 */
#include "wheel/LampsController.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace ZeltoFW {

namespace {

constexpr float kModeChangePause = 0.02f;
constexpr float kPassPause = 0.05f;
constexpr float kAllLight = 1.0f;
constexpr float kAllPause = 1.5f;
constexpr float kSequenceLight = 0.3f;
constexpr float kSequenceStep = 0.05f;

// Alpha of a lamp lit for `duration` (the whole fade): up over the first tenth, held, down over the last.
float LampAlpha(float t, float duration) {
  // Keeps a zero duration from reaching the divisions below. With duration 1.2 the edge is 0.12: t
  // = 0.06 gives 0.5, t = 0.6 gives 1 and t = 1.14 gives 0.5.
  if (duration <= 0.0f) return 0.0f;
  const float edge = duration / 10.0f;
  if (t < edge) return t / edge;
  if (t > duration - edge) return (duration - t) / edge;
  return 1.0f;
}

}  // namespace

void LampsController::Start() {
  // The lamps are the sprites present now: the lit twins made below are not lamps themselves.
  std::vector<SpriteRenderer*> lamps;
  for (SpriteRenderer* renderer : gameObject().GetComponentsInChildren<SpriteRenderer>(true)) {
    if (&renderer->gameObject() != &gameObject()) lamps.push_back(renderer);
  }
  for (SpriteRenderer* lamp : lamps) {
    GameObject& on = GameObject::Create(gameObject().name() + "On");
    on.transform().SetParent(&lamp->transform(), false);
    auto& renderer = on.AddComponent<SpriteRenderer>();
    renderer.sprite = lampOn;
    renderer.sortingLayerID = lamp->sortingLayerID;
    renderer.sortingOrder = lamp->sortingOrder + 1;
    lampsOn.emplace_back(renderer);
  }
  lit_.assign(lampsOn.size(), false);
  tweens_.assign(lampsOn.size(), TweenHandle{});
  DisableAll();
  StartRoutine(Flashing());
}

void LampsController::SetAlpha(std::size_t i, float alpha) {
  if (i >= lampsOn.size()) return;
  if (SpriteRenderer* lamp = lampsOn[i].get()) lamp->color.a = alpha;
}

void LampsController::EnableLamp(std::size_t i, float lightDuration, Callback completeCallBack) {
  if (i >= lampsOn.size() || lit_[i]) {
    if (completeCallBack) completeCallBack();
    return;
  }
  lit_[i] = true;
  ++enabledCount;
  const float duration = 1.2f * lightDuration;
  Ref<LampsController> self(this);
  // The tween's range equals its length, so its value serves as the time t that LampAlpha expects.
  tweens_[i] = Tweens::Value(gameObject(), 0.0f, duration, duration)
                   .SetOnUpdate([self, i, duration](float t) {
                     if (LampsController* lamps = self.get()) lamps->SetAlpha(i, LampAlpha(t, duration));
                   })
                   .SetOnComplete([self, i, callback = std::move(completeCallBack)] {
                     if (LampsController* lamps = self.get()) {
                       lamps->SetAlpha(i, 0.0f);
                       // Counts down only a lamp still marked lit, so enabledCount drops once per
                       // lighting.
                       if (lamps->lit_[i]) {
                         lamps->lit_[i] = false;
                         --lamps->enabledCount;
                       }
                       lamps->tweens_[i] = {};
                     }
                     // Runs even if the controller is gone, and after the lamp's state is cleared,
                     // so the callback can light the same lamp again.
                     if (callback) callback();
                   })
                   .id();
}

// Touches neither alpha, lit_ nor enabledCount; EnableAll and DisableAll set those themselves
// afterwards.
void LampsController::CancelLampTweens() {
  for (TweenHandle& tween : tweens_) {
    if (tween) Tweens::Cancel(tween, false);
    tween = {};
  }
}

void LampsController::EnableAll() {
  // The running fades go first, or their updates would overwrite the steady alpha set below.
  CancelLampTweens();
  for (std::size_t i = 0; i < lampsOn.size(); ++i) {
    SetAlpha(i, 1.0f);
    lit_[i] = true;
  }
  enabledCount = static_cast<int>(lampsOn.size());
}

void LampsController::DisableAll() {
  CancelLampTweens();
  for (std::size_t i = 0; i < lampsOn.size(); ++i) {
    SetAlpha(i, 0.0f);
    lit_[i] = false;
  }
  enabledCount = 0;
}

void LampsController::CancelTween() {
  cancel = true;
  CancelLampTweens();
}

Routine LampsController::Flashing() {
  while (true) {
    if (cancel) {  // the lamps rest until the wheel goes
      // Without this wait the loop would never yield while cancel is set.
      co_await WaitSeconds(kPassPause);
      continue;
    }
    // An empty lampFlashOld differs from every mode, so the first pass also counts as a change.
    const bool modeBegins = lampFlashOld != lampFlash;
    if (modeBegins) {
      lampFlashOld = lampFlash;
      DisableAll();
      co_await WaitSeconds(kModeChangePause);
    }
    switch (lampFlash) {
      case LampsFlash::Random: {
        const int count = static_cast<int>(lampsOn.size());
        const int lamp = Random::Range(0, count);
        const int seconds = Random::Range(1, 4);
        // The test comes before the new lamp is counted, so with a limit of 4 up to five can be
        // lit. With no lamps the drawn index is not used.
        if (count > 0 && enabledCount <= kRandomLitLimit) {
          EnableLamp(static_cast<std::size_t>(lamp), static_cast<float>(seconds));
        }
        co_await WaitSeconds(kPassPause);
        break;
      }
      case LampsFlash::All:
        // A fade lasts 1.2 x 1.0 = 1.2 s and the pause 1.5 s, leaving about 0.3 s of dark. If the
        // pause were shorter than the fade, EnableLamp would find the lamps still lit and skip
        // them.
        for (std::size_t i = 0; i < lampsOn.size(); ++i) EnableLamp(i, kAllLight);
        co_await WaitSeconds(kAllPause);
        break;
      case LampsFlash::Sequence:
        // Mode and cancel are tested again for each lamp because either can change during the
        // wait. Fades of 1.2 x 0.3 = 0.36 s started 0.05 s apart overlap, so about seven
        // neighbours glow at once.
        for (std::size_t i = 0; i < lampsOn.size() && lampFlash == LampsFlash::Sequence && !cancel; ++i) {
          EnableLamp(i, kSequenceLight);
          co_await WaitSeconds(kSequenceStep);
        }
        co_await WaitSeconds(kPassPause);
        break;
      case LampsFlash::NoneEnabled:
        if (modeBegins) EnableAll();
        co_await WaitSeconds(kPassPause);
        break;
      // Nothing to switch off here: DisableAll already ran when the mode changed.
      case LampsFlash::NoneDisabled: co_await WaitSeconds(kPassPause); break;
    }
  }
}

}  // namespace ZeltoFW

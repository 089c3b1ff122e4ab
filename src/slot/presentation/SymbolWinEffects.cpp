/*
 * Builds a tile's win animations as sequences whose steps each call `next` to move on, usually
 * when a tween completes. Jump, zoom and light each run their own cancel before starting, so a
 * repeated call restarts the effect instead of stacking it. Jump and light draw on helper objects
 * created under the tile's parent and tracked by Ref, while zoom scales the tile itself. Zoom and
 * light tweens share the tile's object, so cancelling or starting one also stops the tweens of the
 * other.
 */
#include "slot/presentation/SymbolWinEffects.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "slot/reels/SlotSymbol.h"

namespace Zelto {

// Every step and tween callback below that uses `this` belongs to a sequence this component
// breaks, or a tween on its own object that it cancels, when it is disabled or destroyed, so
// none of them runs after it is gone.

SymbolWinEffects& SymbolWinEffects::Of(SlotSymbol& symbol) {
  if (auto* effects = symbol.gameObject().GetComponent<SymbolWinEffects>()) return *effects;
  return symbol.gameObject().AddComponent<SymbolWinEffects>();
}

// A tile with a SlotSymbol uses that symbol's renderer, even when it is null; only an object
// without a SlotSymbol falls back to its own SpriteRenderer.
SpriteRenderer* SymbolWinEffects::SymbolRenderer() const {
  if (const auto* symbol = gameObject().GetComponent<SlotSymbol>()) return symbol->spriteRenderer();
  return gameObject().GetComponent<SpriteRenderer>();
}

// The parent is set before the world position and rotation, which a later change of parent could
// disturb. Sharing the tile's parent is also what lets the local scale be copied unchanged.
GameObject& SymbolWinEffects::CreateBeside(const std::string& name) const {
  GameObject& object = gameObject().scene().CreateGameObject(name);
  object.transform().SetParent(transform().parent(), false);
  object.transform().SetPosition(transform().position());
  object.transform().SetRotation(transform().rotation());
  object.transform().SetLocalScale(transform().localScale());
  return object;
}

void SymbolWinEffects::ShowParticles(bool activity, const std::string& templatePath) {
  if (!activity) {
    if (GameObject* effect = particles.get()) Destroy(*effect);
    // Cleared so that the check for an existing effect lets a later call show a new one.
    particles.reset();
    return;
  }
  if (particles || templatePath.empty() || !Templates::Has(templatePath)) return;
  GameObject* effect = Templates::Instantiate(templatePath, transform().parent());
  if (effect == nullptr) return;
  effect->transform().SetPosition(transform().position());
  effect->transform().SetRotation(transform().rotation());
  effect->transform().SetLocalScale(transform().localScale());
  particles = effect;
}

GameObject& SymbolWinEffects::CreateJumpClone(int addOrder) {
  GameObject& clone = gameObject().scene().CreateGameObject(gameObject().name() + " (jump)");
  clone.transform().SetParent(transform().parent(), false);
  clone.transform().SetPosition(transform().position());
  // Facing the viewer whatever the drum's turn, so a copy from a tilted row shows in full.
  clone.transform().SetRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  clone.transform().SetLocalScale(transform().localScale());
  SpriteRenderer& renderer = clone.AddComponent<SpriteRenderer>();
  if (const SpriteRenderer* own = SymbolRenderer()) {
    renderer.sprite = own->sprite;
    renderer.color = own->color;
    renderer.sortingLayerID = own->sortingLayerID;
    // A symbol at order 10 with `addOrder` 3 gives a copy at order 13.
    renderer.sortingOrder = own->sortingOrder + addOrder;
  } else {
    renderer.sortingOrder = addOrder;
  }
  if (cloneSortingLayerID >= 0) renderer.sortingLayerID = cloneSortingLayerID;
  renderer.SetEnabled(false);  // shown by the first update of the jump
  return clone;
}

// All three steps act on the copy and leave the tile alone. The callback is handed to the sequence
// as its completion, so a cancelled jump does not report. A step that finds the copy gone returns
// without calling `next`, which ends the sequence there.
void SymbolWinEffects::WinJump(Callback completeCallBack, Vector3 firstPos, Vector3 secPos, int addOrder, float delay) {
  // Must come before `tweenClone` is overwritten, or an earlier copy would stay in the scene with
  // nothing left to remove it.
  WinJumpCancel();
  GameObject& clone = CreateJumpClone(addOrder);
  tweenClone = clone;
  const Ref<GameObject> copy(clone);
  // Only x is read and setScale writes one value to all three axes, so the copy is scaled evenly.
  // A tile at 0.5 with `jumpGrowth` 2 grows to 1.0.
  const float scale = transform().localScale().x;
  const auto setScale = [copy](float v) {
    if (copy) copy->transform().SetLocalScale(Vector3(v));
  };

  // Taken once, so every step of this jump keeps the same pace even if `timeShare` changes
  // meanwhile.
  const float share = Share();
  jumpTS = TweenSequence();
  jumpTS.Add([copy, scale, grown = jumpGrowth * scale, delay, setScale, share](TweenSequence::Next next) {
    if (!copy) return;
    // The delay is not shortened by the share: at share 0.5 the growth takes 0.1 s, but a delay of
    // 0.2 s stays 0.2 s.
    Tweens::Value(*copy, scale, grown, kJumpGrowTime * share)
        .SetDelay(delay)
        .SetOnUpdate([copy, setScale](float v) {
          if (auto* renderer = copy ? copy->GetComponent<SpriteRenderer>() : nullptr) renderer->SetEnabled(true);
          setScale(v);
        })
        .SetOnComplete(std::move(next));
  });
  jumpTS.Add([copy, firstPos, share](TweenSequence::Next next) {
    if (!copy) return;
    Tweens::Move(*copy, firstPos, kJumpBounceTime * share)
        .SetEase(EaseAnim::EaseOutBounce)
        .SetOnComplete(std::move(next));
  });
  jumpTS.Add([this, copy, secPos, setScale, share](TweenSequence::Next next) {
    if (!copy) return;
    Tweens::Move(*copy, secPos, kJumpDropTime * share).SetEase(EaseAnim::EaseInCirc);
    // Runs alongside the move, and only this tween advances the sequence. It ends at 0.26 + 0.25 =
    // 0.51 s, just after the 0.5 s drop, so the copy arrives before it is removed.
    Tweens::Value(*copy, copy->transform().localScale().x, 0.0f, kJumpShrinkTime * share)
        .SetDelay(kJumpShrinkDelay * share)
        .SetOnUpdate(setScale)
        .SetOnComplete([this, next = std::move(next)] {
          // Removed before `next`, so the completion callback finds no copy left.
          DestroyClone();
          next();
        });
  });
  jumpTS.Start(std::move(completeCallBack));
}

void SymbolWinEffects::WinZoom(Callback completeCallBack, float delay, int count) {
  WinZoomCancel();
  // The cancel above has just set the scale to 1, so the pulses run between 1.0 and 1.1.
  localScale = transform().localScale();
  const float from = localScale.x;
  const float to = from * kZoomFactor;
  // Makes one half pulse from a to b. The delay applies to every half, so 3 pulses with a delay of
  // 0.1 s take 6 * (0.1 + 0.15) = 1.5 s at full length.
  const auto pulse = [this, delay, halfPulse = kZoomHalfPulse * Share()](float a, float b) {
    return [this, delay, halfPulse, a, b](TweenSequence::Next next) {
      Tweens::Value(gameObject(), a, b, halfPulse)
          .SetEase(EaseAnim::EaseInSine)
          .SetDelay(delay)
          .SetOnUpdate([this](float v) {
            transform().SetLocalScale({v, v, 1.0f});
          })
          .SetOnComplete(std::move(next));
    };
  };
  blinkTS = TweenSequence();
  // A count of 0 adds no pulses, leaving only the scale reset before the callback.
  for (int i = 0; i < count; ++i) {
    blinkTS.Add(pulse(from, to));
    blinkTS.Add(pulse(to, from));
  }
  blinkTS.Add([this](TweenSequence::Next next) {
    transform().SetLocalScale(Vector3(1.0f));
    next();
  });
  blinkTS.Start(std::move(completeCallBack));
}

void SymbolWinEffects::WinLight(Callback completeCallBack, float delay, int count) {
  WinLightCancel();
  GameObject& light = CreateBeside(gameObject().name() + " (light)");
  SpriteRenderer& renderer = light.AddComponent<SpriteRenderer>();
  if (const auto* symbol = gameObject().GetComponent<SlotSymbol>()) renderer.sprite = symbol->winLightSprite;
  if (const SpriteRenderer* own = SymbolRenderer()) {
    renderer.sortingLayerID = own->sortingLayerID;
    renderer.sortingOrder = own->sortingOrder + 1;
  }
  winLightGO = light;
  const Ref<SpriteRenderer> overlay(renderer);
  const Color recorded = renderer.color;
  // The tweens run on the tile and reach the overlay through a Ref, so if the overlay disappears
  // early the timing still runs out and the callback still comes.
  const auto fade = [this, delay, overlay, halfFlash = kLightHalfFlash * Share()](float a, float b) {
    return [this, delay, overlay, halfFlash, a, b](TweenSequence::Next next) {
      Tweens::Value(gameObject(), a, b, halfFlash)
          .SetEase(EaseAnim::EaseInSine)
          .SetDelay(delay)
          .SetOnUpdate([overlay](float alpha) {
            if (overlay) overlay->color.a = alpha;
          })
          .SetOnComplete(std::move(next));
    };
  };
  lightTS = TweenSequence();
  for (int i = 0; i < count; ++i) {
    // Each flash starts and ends fully visible, so the overlay does not jump in brightness between
    // flashes.
    lightTS.Add(fade(1.0f, 0.0f));
    lightTS.Add(fade(0.0f, 1.0f));
  }
  lightTS.Add([this, overlay, recorded](TweenSequence::Next next) {
    if (overlay) overlay->color = recorded;
    DestroyLight();
    next();
  });
  lightTS.Start(std::move(completeCallBack));
}

// Clamping would let NaN through, so values that are not finite are caught first and count as full
// length; 1.5 becomes 1 and -0.2 becomes 0.
float SymbolWinEffects::Share() const { return std::isfinite(timeShare) ? std::clamp(timeShare, 0.0f, 1.0f) : 1.0f; }

void SymbolWinEffects::WinZoomCancel() {
  blinkTS.Break();
  Tweens::Cancel(gameObject(), false);
  // The scale becomes 1 on every call, whether or not a zoom was running; `localScale` is not used
  // to restore it.
  transform().SetLocalScale(Vector3(1.0f));
}

void SymbolWinEffects::WinLightCancel() {
  lightTS.Break();
  Tweens::Cancel(gameObject(), false);
  DestroyLight();
}

// The tile's own tweens are left alone here, because the jump's tweens sit on the copy and end in
// DestroyClone.
void SymbolWinEffects::WinJumpCancel() {
  jumpTS.Break();
  DestroyClone();
}

void SymbolWinEffects::DestroyClone() {
  if (GameObject* clone = tweenClone.get()) {
    Tweens::Cancel(*clone, false);
    Destroy(*clone);
  }
  tweenClone.reset();
}

void SymbolWinEffects::DestroyLight() {
  if (GameObject* light = winLightGO.get()) Destroy(*light);
  winLightGO.reset();
}

// Particles are not included: they stay until ShowParticles is called with false.
void SymbolWinEffects::CancelAll() {
  WinZoomCancel();
  WinLightCancel();
  WinJumpCancel();
}

}  // namespace Zelto

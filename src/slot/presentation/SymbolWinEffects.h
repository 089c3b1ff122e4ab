#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenSequence.h"

class GameObject;
class SpriteRenderer;

namespace Zelto {

class SlotSymbol;

// The win animations of one symbol tile, living beside its SlotSymbol: particles on it, a copy
// of it that jumps out of the reel, a pulsing zoom of the tile itself, and a light laid over it
// that flashes. The zoom and light tweens belong to the tile's object, the jump's to the copy,
// which is what the cancels stop. Disabling or destroying the tile cancels all three.
class SymbolWinEffects final : public Component {
public:
  using Callback = std::function<void()>;

  // The jump: grow to `jumpGrowth` times the size, bounce to the first target, drop to the
  // second while shrinking away (1.21 s in all).
  static constexpr float kJumpGrowTime = 0.2f;
  static constexpr float kJumpBounceTime = 0.5f;
  static constexpr float kJumpDropTime = 0.5f;
  static constexpr float kJumpShrinkDelay = 0.26f;
  static constexpr float kJumpShrinkTime = 0.25f;
  // One zoom pulse: out to 1.1 times the size and back, 0.15 s each way.
  static constexpr float kZoomFactor = 1.1f;
  static constexpr float kZoomHalfPulse = 0.15f;
  // One light flash: fade out and back in, 0.25 s each way.
  static constexpr float kLightHalfFlash = 0.25f;

  // The effects of `symbol`, added to its object on first use.
  static SymbolWinEffects& Of(SlotSymbol& symbol);

  Ref<GameObject> particles;   // the particle effect on the symbol
  Ref<GameObject> winLightGO;  // the light overlay while it flashes
  Ref<GameObject> tweenClone;  // the flying copy while it jumps
  TweenSequence jumpTS;
  TweenSequence blinkTS;
  TweenSequence lightTS;
  Vector3 localScale{1.0f};  // the tile's scale when its zoom started
  // Layer of the jumping copy; -1 draws it on the symbol's own layer. A scene whose reels are
  // seen only through their windows puts the copy on a layer above them, so it can leave the
  // window.
  int cloneSortingLayerID = -1;
  // How much the jumping copy grows; a scene whose symbols stand close together keeps it small,
  // so a copy does not cover its neighbours.
  float jumpGrowth = 2.0f;
  // The share of their usual length the animations started from now on take (1: as above).
  float timeShare = 1.0f;

  // true: a copy of the template on the symbol, unless it already has an effect (an empty or
  // unknown template shows none); false: removes the effect.
  void ShowParticles(bool activity, const std::string& templatePath);

  // A copy of the symbol jumps to firstPos and drops to secPos (world positions); `addOrder`
  // lifts the copy's drawing order above the symbol's. Reports after 1.21 s plus `delay`.
  void WinJump(Callback completeCallBack, Vector3 firstPos, Vector3 secPos, int addOrder, float delay);
  // `count` pulses, then the tile's scale is (1, 1, 1) and the callback runs.
  void WinZoom(Callback completeCallBack, float delay, int count);
  // `count` flashes of the light overlay, then the overlay is removed and the callback runs.
  void WinLight(Callback completeCallBack, float delay, int count);
  // A hidden sprite object with the symbol's picture at its world position, beside it in the
  // reel, facing the viewer and drawn `addOrder` above it.
  GameObject& CreateJumpClone(int addOrder);

  // Each stops its animation at once without its callback; nothing running: nothing happens.
  void WinZoomCancel();
  void WinLightCancel();
  void WinJumpCancel();

protected:
  void OnDisable() override { CancelAll(); }
  void OnDestroy() override { CancelAll(); }

private:
  // timeShare kept within 0..1.
  float Share() const;
  // The tile's picture, or null on a tile without one.
  SpriteRenderer* SymbolRenderer() const;
  // A new object beside the tile, at its world position and rotation with its local scale.
  GameObject& CreateBeside(const std::string& name) const;
  void DestroyClone();
  void DestroyLight();
  void CancelAll();
};

}  // namespace Zelto

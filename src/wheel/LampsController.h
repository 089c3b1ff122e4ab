#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/tween/TweenHandle.h"
#include "wheel/LampsFlash.h"

class SpriteRenderer;

namespace ZeltoFW {

// The lamps round the wheel's rim: every sprite below the controller is a lamp, and before the
// first frame each gets a lit twin (picture lampOn) drawn just above it. A routine flashes the
// twins in the mode lampFlash names; the wheel changes the mode as it rests, turns and stops.
class LampsController final : public Component {
public:
  using Callback = std::function<void()>;

  Sprite lampOn;
  std::vector<Ref<SpriteRenderer>> lampsOn;
  int enabledCount = 0;
  bool cancel = false;
  LampsFlash lampFlash = LampsFlash::Random;
  std::optional<LampsFlash> lampFlashOld;  // the mode the routine served last; none before its first pass

  // Lights lamp i for 1.2 x lightDuration (fading in over the first tenth and out over the last),
  // then runs the callback. An index out of range or a lamp already lit only runs the callback.
  void EnableLamp(std::size_t i, float lightDuration, Callback completeCallBack = {});
  void EnableAll();
  void DisableAll();
  void CancelTween();
  bool IsLit(std::size_t i) const { return i < lit_.size() && lit_[i]; }

  // The random mode lights a lamp only while at most this many are lit.
  static constexpr int kRandomLitLimit = 4;

protected:
  void Start() override;
  void OnDestroy() override { CancelTween(); }

private:
  Routine Flashing();
  void SetAlpha(std::size_t i, float alpha);
  void CancelLampTweens();

  std::vector<bool> lit_;
  std::vector<TweenHandle> tweens_;
};

}  // namespace ZeltoFW

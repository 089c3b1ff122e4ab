#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/event/ChangeEvent.h"

class TextMesh;

namespace ZeltoFW {

// One prize field of the wheel. Its label always shows the coins with thousands separated by
// commas ("2,500,000"), refreshed before the first frame and whenever the coins change.
class Sector final : public Component {
public:
  bool bigWin = false;
  // Templates (by resource path) of the effects shown where the sector wins.
  std::vector<std::string> hitPrefabs;
  float destroyTime = 3.0f;  // lifetime of those effects
  ChangeEvent<> hitEvent;
  AudioClipPtr hitSound;
  Ref<TextMesh> textMesh;

  std::int32_t Coins() const { return coins_; }
  void SetCoins(std::int32_t coins);  // never below 0
  bool BigWin() const { return bigWin; }

  // A copy of every hit effect at `position`, each destroyed after destroyTime; then hitEvent.
  void PlayHit(const Vector3& position);

  // Whole coins in groups of three digits separated by commas, as the labels show them.
  static std::string FormatCoins(std::int32_t coins);

protected:
  void Start() override { RefreshText(); }

private:
  void RefreshText();

  std::int32_t coins_ = 0;
};

}  // namespace ZeltoFW

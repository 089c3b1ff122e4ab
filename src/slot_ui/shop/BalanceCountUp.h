#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/event/ChangeEvent.h"

class GameManager;
class Text;

namespace Zelto {

class SlotPlayer;

// Counts the scene's balance read-out up to the new balance when the server credits coins (a
// purchase arrives), instead of letting it jump: over countSeconds of game time, easing out.
// A wallet change to another value meanwhile (a bet, a win) ends the count, and the read-out
// shows what its owner wrote.
class BalanceCountUp final : public Component {
public:
  // The read-out: the object of that name (found when the scene starts, as the HUD may be built
  // after the shop), or `balanceText` when set.
  std::string balanceTextName;
  Ref<Text> balanceText;
  float countSeconds = 1.5f;

  bool IsCounting() const { return counting_; }

protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  void Show(int coins);

  Ref<GameManager> account_;
  ChangeEventToken creditedToken_;
  Ref<SlotPlayer> wallet_;
  ChangeEventToken coinsToken_;
  int from_ = 0;
  int to_ = 0;
  int shown_ = 0;
  float elapsed_ = 0.0f;
  bool counting_ = false;
};

}  // namespace Zelto

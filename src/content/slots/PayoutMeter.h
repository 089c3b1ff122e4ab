#pragma once

#include <future>
#include <optional>
#include <string>

#include "base/Result.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/event/ChangeEvent.h"
#include "slot/config/MachineConfig.h"
#include "slot/payout/SessionPayout.h"

class GameObject;
class Scene;
class Text;

namespace Zelto {
class SlotController;
}  // namespace Zelto

// A debug read-out on the slot screen while the debug tools are on (F1): this session's spins,
// coins bet and won, the session's payout with its 95 % interval over whole rounds, and the
// machine's exact payout (the payout tool's creditedPayoutWithFreeSpinsPercent, all lines),
// worked out on a worker thread the first time the meter is shown. The interval narrows
// towards the exact figure as spins accumulate; jackpots are counted apart, since the exact
// figure leaves them out.
class PayoutMeter : public Component {
public:
  Ref<Zelto::SlotController> machine;
  Zelto::MachineConfig config;  // the machine as loaded, measured off the frame
  Ref<GameObject> panel;
  Ref<Text> spinsText;
  Ref<Text> betText;
  Ref<Text> wonText;
  Ref<Text> sessionText;
  Ref<Text> intervalText;
  Ref<Text> exactText;
  Ref<Text> jackpotText;

  const Zelto::SessionPayout& Session() const { return session_; }
  std::optional<double> ExactPercent() const { return exact_; }

  // "1,234,567"
  static std::string Coins(std::int64_t coins);

protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  void Refresh();
  void PollExact();

  Zelto::SessionPayout session_;
  std::int64_t jackpotCoins_ = 0;
  ChangeEventToken subscription_;
  std::future<Result<double>> pending_;
  std::optional<double> exact_;
  std::string exactProblem_;
  bool shown_ = false;
  bool dirty_ = true;
};

// The meter's canvas and panel, over the right of the slot screen below the free bonus.
PayoutMeter& BuildPayoutMeter(Scene& scene, Zelto::SlotController& machine, const Zelto::MachineConfig& config);

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "slot/spin/SpinServices.h"

namespace Zelto {

// The reality-check interval, a stored setting ("zt_reality_check_minutes"): minutes of play
// between two checks, 0 for off. A stored value that is not one of the choices reads as the
// default.
struct RealityCheckSetting {
  static constexpr const char* kKey = "zt_reality_check_minutes";
  static constexpr std::array<int, 5> kChoices{0, 15, 30, 60, 120};
  static constexpr int kDefaultMinutes = 60;

  static int Minutes();
  static void SetMinutes(int minutes);
  // The choice after `minutes`, from the last back to off.
  static int Next(int minutes);
  // "OFF", "15 MIN", ...
  static std::string Caption(int minutes);
};

// The player's session of play across the machines of one run: the game time spent in a
// machine and the coins its spins took and paid. It survives scene changes (the first one
// created serves, a later one removes itself), so leaving a machine for the lobby and coming
// back does not start the clock again. It counts time only while `playing`, which a machine
// scene sets while it is open.
class PlaySession final : public Component {
public:
  static PlaySession* Instance() { return instance; }

  bool playing = false;

  double PlayedSeconds() const { return playedSeconds_; }
  // Coins won minus coins bet by the spins of the session.
  std::int64_t Net() const { return coinsWon_ - coinsBet_; }
  void Count(const SettledSpin& spin);

  // True once the interval of the setting has passed since the session began or since the
  // player last answered a check.
  bool RealityCheckDue() const;
  // The player answered the check: the next interval starts now.
  void RealityCheckDone() { lastCheckAt_ = playedSeconds_; }
  std::string RealityCheckMessage() const { return RealityCheckMessage(playedSeconds_, Net()); }
  // "You have played for 1 h 05 min in this session and won 120 coins."
  static std::string RealityCheckMessage(double playedSeconds, std::int64_t net);

protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

private:
  static PlaySession* instance;

  double playedSeconds_ = 0.0;
  double lastCheckAt_ = 0.0;
  std::int64_t coinsBet_ = 0;
  std::int64_t coinsWon_ = 0;
};

}  // namespace Zelto

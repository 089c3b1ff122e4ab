#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Zelto {
class SlotController;
}

// A test and automation aid of every slot scene: the next spin lands on stops given in the
// stored setting "debug_force_stops" ("3 7 1 0 5": one strip position per reel, left to right,
// -1 leaves a reel to the stop generator). The setting is taken, and removed, as soon as it
// appears; the reels then land on those stops (their `simulate`/`simPos`) for exactly one spin
// and return to their own configuration once it has started. So a script forces one window
// with `setting-text debug_force_stops ...` before it presses the spin button, and the spins
// that follow (free spins, an auto series) draw their stops as usual. A stop beyond its reel's
// strip forces nothing and is logged as a warning.
class DebugForcedStops final : public Component {
public:
  static constexpr const char* kSettingKey = "debug_force_stops";

  Ref<Zelto::SlotController> machine;

  // The stops of "3 7 1" or "3,7,1", or nothing when a part is not a whole number >= -1.
  static std::optional<std::vector<std::int32_t>> ParseStops(std::string_view text);

protected:
  void Update() override;

private:
  struct Saved {
    bool simulate;
    std::int32_t simPos;
  };

  void Arm(Zelto::SlotController& controller, const std::vector<std::int32_t>& stops);
  void Release(Zelto::SlotController& controller);

  bool armed_ = false;
  std::uint32_t armedAtSpin_ = 0;
  std::vector<Saved> saved_;
};

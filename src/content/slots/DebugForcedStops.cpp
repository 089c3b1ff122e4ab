/*
 * Turns a stored text setting into reel positions that hold for one spin. Each Update first undoes
 * a forcing whose spin has begun, then looks for a new setting, deletes it, parses it, checks it
 * against the reel strips and arms the reels. Arming and releasing share the saved reel values and
 * the spin count noted when arming; a change in that count is the signal to restore.
 */
#include "content/slots/DebugForcedStops.h"

#include <charconv>
#include <string>

#include <fmt/format.h>

#include "platform/log/Debug.h"
#include "platform/settings/Settings.h"
#include "slot/SlotController.h"
#include "slot/reels/SlotGroupBehavior.h"

// Scans by hand so that spaces and commas separate equally and may repeat: "3, 7 1" gives {3, 7,
// 1}. Text with separators alone counts as no list.
std::optional<std::vector<std::int32_t>> DebugForcedStops::ParseStops(std::string_view text) {
  std::vector<std::int32_t> stops;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ' || text[at] == ',') {
      ++at;
      continue;
    }
    std::int32_t stop = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), stop);
    // A number too large for 32 bits sets the error, and "3.5" fails because parsing ends at the
    // dot, which is no separator.
    if (error != std::errc{} || stop < -1 || (end != text.data() + text.size() && *end != ' ' && *end != ',')) {
      return std::nullopt;
    }
    stops.push_back(stop);
    at = static_cast<std::size_t>(end - text.data());
  }
  if (stops.empty()) return std::nullopt;
  return stops;
}

namespace {

// A stop off its reel's strip would turn that reel by as many tiles as the number says: such a
// setting forces nothing. The problem names the first reel whose stop is off, or is empty.
std::string OffStripStop(const Zelto::SlotController& controller, const std::vector<std::int32_t>& stops) {
  for (std::size_t i = 0; i < controller.slotGroupsBeh.size() && i < stops.size(); ++i) {
    const Zelto::SlotGroupBehavior* reel = controller.slotGroupsBeh[i].get();
    // A stop of -1 must be skipped before the cast below, which would turn it into a huge unsigned
    // value.
    if (reel == nullptr || stops[i] < 0) continue;
    const std::size_t length = reel->symbOrder.size();
    if (static_cast<std::size_t>(stops[i]) >= length) {
      return fmt::format("stop {} of reel {} is not on its strip of {} symbols", stops[i], i, length);
    }
  }
  return {};
}

}  // namespace

void DebugForcedStops::Update() {
  Zelto::SlotController* controller = machine.get();
  if (controller == nullptr) return;
  if (armed_ && controller->spinCount != armedAtSpin_) Release(*controller);
  if (!Settings::HasKey(kSettingKey)) return;
  const std::string text = Settings::GetString(kSettingKey);
  // Deleted before parsing, so a bad setting is reported once and not on every update.
  Settings::DeleteKey(kSettingKey);
  const auto stops = ParseStops(text);
  if (!stops) {
    Debug::LogWarning(
        fmt::format("{}: '{}' is not a list of reel stops (whole numbers, -1 for any)", kSettingKey, text));
    return;
  }
  if (const std::string problem = OffStripStop(*controller, *stops); !problem.empty()) {
    Debug::LogWarning(fmt::format("{}: '{}': {}, nothing is forced", kSettingKey, text, problem));
    return;
  }
  // Restores the reels before arming again; otherwise Arm would save the earlier forced values as
  // the reels' own.
  if (armed_) Release(*controller);
  Arm(*controller, *stops);
}

void DebugForcedStops::Arm(Zelto::SlotController& controller, const std::vector<std::int32_t>& stops) {
  saved_.clear();
  for (std::size_t i = 0; i < controller.slotGroupsBeh.size(); ++i) {
    Zelto::SlotGroupBehavior* reel = controller.slotGroupsBeh[i].get();
    // Null reels get an entry too, which keeps the indexes of saved_ in step with slotGroupsBeh.
    saved_.push_back(reel != nullptr ? Saved{reel->simulate, reel->simPos} : Saved{false, 0});
    if (reel == nullptr || i >= stops.size() || stops[i] < 0) continue;
    reel->simulate = true;
    reel->simPos = stops[i];
  }
  armed_ = true;
  armedAtSpin_ = controller.spinCount;
  Debug::Log(fmt::format("{}: the next spin lands on {}", kSettingKey, fmt::join(stops, " ")));
}

void DebugForcedStops::Release(Zelto::SlotController& controller) {
  for (std::size_t i = 0; i < controller.slotGroupsBeh.size() && i < saved_.size(); ++i) {
    if (Zelto::SlotGroupBehavior* reel = controller.slotGroupsBeh[i].get()) {
      reel->simulate = saved_[i].simulate;
      reel->simPos = saved_[i].simPos;
    }
  }
  armed_ = false;
  saved_.clear();
}

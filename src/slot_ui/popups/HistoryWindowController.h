#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "slot/history/SpinRecord.h"
#include "slot_ui/popups/PopUpsController.h"

class GameObject;
class Text;

namespace Zelto {

// The spin history window: the player's newest spins, newest first, one row each (time,
// machine, bet, win, balance after), and the totals of every kept spin. Pressing a row closes
// the window and replays that spin on its machine: at once on this scene's machine, or on
// another machine's scene, which is loaded and replays it once it stands.
class HistoryWindowController final : public PopUpsController {
public:
  // One row of the window, filled from a spin or hidden when there is none for it.
  struct Row {
    Ref<GameObject> root;
    Ref<Text> time;
    Ref<Text> machine;
    Ref<Text> bet;
    Ref<Text> win;
    Ref<Text> balance;
  };
  std::vector<Row> rows;  // top to bottom: as many spins are shown as there are rows
  Ref<Text> totalsText;
  Ref<Text> emptyText;  // shown while there is no spin yet
  Ref<Text> hintText;   // how to replay, shown while there are spins

  // The account whose spins the game records: the signed-in member, or "" for a guest.
  static std::string Account();
  // The texts of a row: "2026-07-04 18:30" (UTC), "3X5 JACKPOT", "FREE" or the bet, the win
  // ("-" for none, the jackpot named), the balance after.
  static std::string TimeText(const SpinRecord& spin);
  static std::string MachineText(const SpinRecord& spin);
  static std::string BetText(const SpinRecord& spin);
  static std::string WinText(const SpinRecord& spin);
  static std::string TotalsLine(const SpinTotals& totals);

  void RefreshWindow() override;
  // The row at `index` was pressed.
  void Row_Click(std::size_t index);

  const std::vector<SpinRecord>& Shown() const { return shown_; }

private:
  std::vector<SpinRecord> shown_;
};

}  // namespace Zelto

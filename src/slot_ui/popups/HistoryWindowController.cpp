/*
 * Lists an account's latest spins, one per row, and replays the one that is clicked. RefreshWindow
 * keeps the fetched spins in shown_, and Row_Click uses the row's index into that same list, so
 * rows and list must stay in the same order. A replay goes straight to the running machine if the
 * spin was made there; otherwise it is left with the history as a request and the machine's scene
 * is loaded.
 */
#include "slot_ui/popups/HistoryWindowController.h"

#include <fmt/format.h>

#include "base/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Text.h"
#include "shell/GameManager.h"
#include "slot/SlotController.h"
#include "slot/config/SlotEnums.h"
#include "slot/history/SpinHistory.h"

namespace Zelto {

std::string HistoryWindowController::Account() {
  // Without a game manager the account is empty, and the history is still asked with it.
  const GameManager* manager = GameManager::Get();
  return manager != nullptr ? manager->m_PlayerInfo.emailaddress : std::string();
}

std::string HistoryWindowController::TimeText(const SpinRecord& spin) {
  return DateTime::FromUnixSeconds(spin.time).ToString("yyyy-MM-dd HH:mm");
}

std::string HistoryWindowController::MachineText(const SpinRecord& spin) {
  std::string name = spin.machine;
  // "Slot_Lucky_Bells" becomes "LUCKY BELLS"; only the letters a to z are raised.
  if (name.starts_with("Slot_")) name.erase(0, 5);
  for (char& c : name) {
    if (c == '_') c = ' ';
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name;
}

std::string HistoryWindowController::BetText(const SpinRecord& spin) {
  return spin.freeSpin ? std::string("FREE") : std::to_string(spin.bet);
}

std::string HistoryWindowController::WinText(const SpinRecord& spin) {
  const std::int64_t won = spin.TotalWin();
  // A win of 500 with 3 free spins won reads "500 +3 FS"; without a win the text starts with a
  // dash.
  std::string text = won > 0 ? std::to_string(won) : std::string("-");
  const auto jackpot = static_cast<JackPotType>(spin.jackpotType);
  // The stored number is cast unchecked, so only these three types add a name and any other value
  // adds nothing.
  if (jackpot == JackPotType::Mini || jackpot == JackPotType::Maxi || jackpot == JackPotType::Mega) {
    std::string name(EnumName(jackpot));
    for (char& c : name) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    text += " " + name;
  }
  if (spin.freeSpinsWon > 0) text += fmt::format(" +{} FS", spin.freeSpinsWon);
  return text;
}

std::string HistoryWindowController::TotalsLine(const SpinTotals& totals) {
  return fmt::format("{} SPINS | BET {} | WON {}", totals.spins, totals.bet, totals.won);
}

void HistoryWindowController::RefreshWindow() {
  SpinHistory* history = SpinHistory::Installed();
  const std::string account = Account();
  // Asks for no more spins than there are rows; without a history the list is empty and every row
  // is hidden.
  shown_ =
      history != nullptr ? history->Recent(account, static_cast<std::int32_t>(rows.size())) : std::vector<SpinRecord>{};
  // Asked of the history for the account, not added up from the rows shown.
  const SpinTotals totals = history != nullptr ? history->Totals(account) : SpinTotals{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Row& row = rows[i];
    const bool used = i < shown_.size();
    if (row.root) row.root->SetActive(used);
    if (!used) continue;
    const SpinRecord& spin = shown_[i];
    if (row.time) row.time->text = TimeText(spin);
    if (row.machine) row.machine->text = MachineText(spin);
    if (row.bet) row.bet->text = BetText(spin);
    if (row.win) row.win->text = WinText(spin);
    if (row.balance) row.balance->text = std::to_string(spin.balanceAfter);
  }
  if (totalsText) totalsText->text = TotalsLine(totals);
  // Exactly one of the two texts is switched on: the empty notice or the hint.
  if (emptyText) emptyText->gameObject().SetActive(shown_.empty());
  if (hintText) hintText->gameObject().SetActive(!shown_.empty());
}

void HistoryWindowController::Row_Click(std::size_t index) {
  // Also covers a click before the first refresh, when shown_ is still empty.
  if (index >= shown_.size()) return;
  // A copy, because shown_ belongs to the window that the next line closes.
  const SpinRecord spin = shown_[index];
  CloseWindow();
  SlotController* machine = SlotController::Instance();
  // A machine's name is also its scene's name, which tells whether the running machine is the
  // right one.
  if (machine != nullptr && machine->gameObject().scene().name() == spin.machine) {
    if (!machine->ReplaySpin(spin))
      Debug::LogWarning("History: the machine is busy; spin " + std::to_string(spin.id) + " is not replayed");
    return;
  }
  SpinHistory* history = SpinHistory::Installed();
  if (history == nullptr || !SceneManager::HasScene(spin.machine)) {
    Debug::LogWarning("History: there is no machine '" + spin.machine + "' to replay spin " + std::to_string(spin.id));
    return;
  }
  // The request is stored before the scene loads, so it is already there when the new machine
  // starts.
  history->RequestReplay(spin);
  SceneManager::LoadScene(spin.machine);
}

}  // namespace Zelto

/*
 * Keeps the player's balance, bet, level and jackpots in memory and passes changes on to the
 * account records or the stored settings. The Add methods form a saturated sum and hand it to the
 * matching setter, which clamps it and stops if nothing changed. Otherwise the setter stores the
 * value first, then saves it where that applies, and raises the event last, so a listener reading
 * the wallet sees the new value. Loading mostly uses the same setters, which is why Init can
 * announce what it loads.
 */
#include "slot/wallet/SlotPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/log/Debug.h"
#include "platform/settings/Settings.h"
#include "shell/GameManager.h"

namespace Zelto {

namespace {

// Sums and products of wallet values saturate instead of wrapping: a win on a nearly full
// balance must not turn it negative (and then into 0 by the clamp).
int Saturate(std::int64_t value) {
  // With the usual 32-bit int, 2147483000 + 1000 = 2147484000 comes back as 2147483647.
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int SaturatedSum(int a, std::int64_t b) { return Saturate(a + b); }

// Whole levels in a progress of 100 or more: the whole part of the progress divided by 100.
std::int64_t LevelsIn(float progress) {
  // A progress of 250 gives 2 levels. The cap below comes before the cast because converting a
  // double too large for the integer type is undefined.
  const double levels = std::floor(static_cast<double>(progress) / 100.0);
  return levels >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                        : static_cast<std::int64_t>(levels);
}

}  // namespace

SlotPlayer* SlotPlayer::instance = nullptr;

// The instance is claimed here so that Start can already tell the scene's wallet from a later one.
void SlotPlayer::Awake() { ClaimSingleton<SingletonPolicy::FirstWinsDestroyNewcomer>(instance, this); }

void SlotPlayer::Start() {
  // A second wallet of the scene is on its way out; it must not load or store anything.
  if (instance != this) return;
  Init();
  // Subscribed after Init, so a credit reloads a wallet that is already set up. The token and the
  // manager are kept for OnDestroy to unsubscribe.
  if (GameManager* manager = saveData ? GameManager::Get() : nullptr) {
    creditedAccount_ = Ref<GameManager>(manager);
    creditedToken_ = manager->onCoinsCredited.Add([this](int /*coins*/) {
      // Without a member LoadCoins would fall back to the default and overwrite the coins held
      // now, so the credit is ignored then.
      if (Account() != nullptr) LoadCoins();
    });
  }
}

void SlotPlayer::OnDestroy() {
  // The handler captures this wallet; left registered, it would be called on a destroyed object at
  // the next credit.
  if (GameManager* manager = creditedAccount_.get()) manager->onCoinsCredited.Remove(creditedToken_);
  ReleaseSingleton(instance, this);
}

void SlotPlayer::Init() {
  // Comes first because the loads below read the configured defaults and limits.
  Validate();
  if (saveData && Account() == nullptr) {
    Debug::LogWarning(
        "SlotPlayer: no member is signed in; coins, level and level progress start from the machine's "
        "defaults and are not saved");
  }
  LoadCoins();
  LoadLevel();
  // Must follow LoadLevel: a loaded progress of 100 or more adds to the level, and with the level
  // still 0 it would overwrite the account's level with too low a value.
  LoadLevelProgress();
  LoadFreeSpins();
  LoadLineBet();
  LoadAutoSpins();
  LoadMiniJackPot();
  LoadMaxiJackPot();
  LoadMegaJackPot();
}

// Null when saving is off, when there is no manager or when no member is signed in. It is asked
// again at each use, so a change of sign-in is noticed by the next setter.
GameManager* SlotPlayer::Account() const {
  GameManager* manager = saveData ? GameManager::Get() : nullptr;
  return manager != nullptr && manager->HasMember() ? manager : nullptr;
}

// Runs as a routine of this wallet, so the setter that calls it does not wait for the update to
// end.
void SlotPlayer::SyncAccount(GameManager& account) { StartRoutine(account.UpdateUserInfo()); }

void SlotPlayer::StoreSetting(const std::string& key, int value) const {
  if (saveData) Settings::SetInt(key, value);
}

int SlotPlayer::LoadSetting(const std::string& key, int fallback) const {
  // With saving off the settings are not even looked at, so a value left by an earlier session
  // cannot show up.
  return saveData && Settings::HasKey(key) ? Settings::GetInt(key, fallback) : fallback;
}

// Widened before multiplying, so a large bet cannot overflow: a line bet of 5 on 20 lines is 100,
// and no lines give 0.
int SlotPlayer::TotalBet() const { return Saturate(std::int64_t{lineBet_} * selectedLinesCount_); }

// --- Coins

void SlotPlayer::AddCoins(int count) { SetCoinsCount(SaturatedSum(coins_, count)); }

void SlotPlayer::SetCoinsCount(int count) {
  const int value = std::max(count, 0);
  // An unchanged balance starts no server update and raises no event.
  if (value == coins_) return;
  coins_ = value;
  if (GameManager* account = Account()) {
    // The record is written before the update starts, so the update finds the new balance there.
    account->m_PlayerInfo.gamepoint = value;
    SyncAccount(*account);
  }
  ChangeCoinsEvent.Raise(value);
}

void SlotPlayer::LoadCoins() {
  const GameManager* account = Account();
  SetCoinsCount(account != nullptr ? account->m_PlayerInfo.gamepoint : defCoinsCount);
}

bool SlotPlayer::ApplyBet() {
  const int totalBet = TotalBet();
  // Coins equal to the bet are enough: 100 coins cover a bet of 100 and leave 0.
  if (coins_ < totalBet) return false;
  SetCoinsCount(SaturatedSum(coins_, -std::int64_t{totalBet}));
  return true;
}

// --- Level and progress

void SlotPlayer::AddLevel(int count) { SetLevel(SaturatedSum(level_, count)); }

void SlotPlayer::SetLevel(int count) {
  const int value = std::max(count, 0);
  if (value == level_) return;
  // Worked out while level_ still holds the old level: going from 3 to 5 at 50 coins a level gives
  // 100, while 5 to 3 gives -100, raised to 0.
  const int reward = std::max(Saturate(std::int64_t{value - level_} * levelUpReward), 0);
  level_ = value;
  if (GameManager* account = Account()) {
    account->m_GameInfo.gamelevels = value;
    SyncAccount(*account);
  }
  ChangeLevelEvent.Raise(value, reward, useLevelRevard);
}

void SlotPlayer::LoadLevel() {
  if (GameManager* account = Account()) {
    // Taken as it stands (no reward for levels reached earlier); only a negative level from
    // the server is brought to 0, as the level is never below 0.
    level_ = std::max(account->m_GameInfo.gamelevels, 0);
    account->m_GameInfo.gamelevels = level_;
    SyncAccount(*account);
  } else {
    level_ = 0;
  }
  // Raised directly, not through SetLevel, so listeners hear of the loaded level even when it is 0
  // and no reward is offered for it.
  ChangeLevelEvent.Raise(level_, 0, false);
}

void SlotPlayer::AddLevelProgress(float count) { SetLevelProgress(levelProgress_ + count); }

void SlotPlayer::SetLevelProgress(float count) {
  // NaN is tested by itself because std::max(NaN, 0) returns NaN, which would then differ from
  // every stored value.
  float value = std::isnan(count) ? 0.0f : std::max(count, 0.0f);
  if (value >= 100.0f) {
    // At level 3 with progress 60, adding 190 makes 250: two levels are gained, the level becomes
    // 5 and the progress 0.
    SetLevel(SaturatedSum(level_, LevelsIn(value)));
    value = 0.0f;
  }
  if (value == levelProgress_) return;
  levelProgress_ = value;
  if (GameManager* account = Account()) {
    account->m_GameInfo.gamelevelprogress = value;
    SyncAccount(*account);
  }
  ChangeLevelProgressEvent.Raise(value);
}

void SlotPlayer::LoadLevelProgress() {
  const GameManager* account = Account();
  SetLevelProgress(account != nullptr ? account->m_GameInfo.gamelevelprogress : 0.0f);
}

// --- Free spins

void SlotPlayer::AddFreeSpins(int count) { SetFreeSpinsCount(SaturatedSum(freeSpins_, count)); }

void SlotPlayer::SetFreeSpinsCount(int count) {
  const int value = std::max(count, 0);
  if (value == freeSpins_) return;
  freeSpins_ = value;
  ChangeFreeSpinsEvent.Raise(value);
}

void SlotPlayer::LoadFreeSpins() { SetFreeSpinsCount(defFreeSpins); }

bool SlotPlayer::ApllyFreeSpin() {
  if (freeSpins_ <= 0) return false;
  SetFreeSpinsCount(freeSpins_ - 1);
  return true;
}

// Returns to the configured count, so free spins won and not yet played are dropped.
void SlotPlayer::ResetPrevSession() { SetFreeSpinsCount(defFreeSpins); }

// --- Line bet

void SlotPlayer::AddLineBet(int count) { SetLineBet(SaturatedSum(lineBet_, count)); }

void SlotPlayer::SetLineBet(int count) {
  // The inner max keeps the upper bound at 1 or more, since std::clamp is undefined when the
  // bounds cross; a configured maximum of 0 fixes the bet at 1.
  const int value = std::clamp(count, 1, std::max(maxLineBet, 1));
  if (value == lineBet_) return;
  lineBet_ = value;
  ChangeLineBetEvent.Raise(value);
  // The total depends on the line bet, so it is announced too: going from 5 to 6 on 20 lines
  // raises 6, then 120.
  ChangeTotalBetEvent.Raise(TotalBet());
}

void SlotPlayer::LoadLineBet() { SetLineBet(defLineBet); }

void SlotPlayer::SetMaxLineBet() { SetLineBet(maxLineBet); }

// --- Auto spins

void SlotPlayer::AddAutoSpins(int count) { SetAutoSpinsCount(SaturatedSum(autoSpinCount_, count)); }

void SlotPlayer::SetAutoSpinsCount(int count) {
  const int value = std::clamp(count, 1, std::max(maxAutoSpins, 1));
  if (value == autoSpinCount_) return;
  autoSpinCount_ = value;
  // Loading passes here as well, so with saving on the first load also writes the default under a
  // key that did not exist.
  StoreSetting(saveAutoSpinsKey, value);
  ChangeAutoSpinsEvent.Raise(value);
}

void SlotPlayer::LoadAutoSpins() { SetAutoSpinsCount(LoadSetting(saveAutoSpinsKey, defAutoSpins)); }

// --- Jackpots

void SlotPlayer::BindJackPots(std::string_view machine, const SlotControllerConfig& rules) {
  // The loads in Init build their keys with this suffix and test the flags below; bound later,
  // they would already have read the plain keys.
  jackPotKeySuffix_ = "_" + std::string(machine);
  miniJackPot_.stored = rules.useMiniJacPot;
  maxiJackPot_.stored = rules.useMaxiJacPot;
  megaJackPot_.stored = rules.useMegaJacPot;
}

void SlotPlayer::SetJackPot(JackPot& jackPot, int count, const std::string& key, ChangeEvent<int>& changed) {
  const int value = std::max(count, 0);
  if (value == jackPot.amount) return;
  jackPot.amount = value;
  // A jackpot that is not stored still changes in memory and raises its event; only the write is
  // skipped.
  if (jackPot.stored) StoreSetting(JackPotKey(key), value);
  changed.Raise(value);
}

int SlotPlayer::StoredJackPot(const JackPot& jackPot, const std::string& key, int start) const {
  // The start value serves twice: for a jackpot that is not stored, and as the fallback when its
  // key is absent.
  return jackPot.stored ? LoadSetting(JackPotKey(key), start) : start;
}

void SlotPlayer::AddMiniJackPot(int count) { SetMiniJackPotCount(SaturatedSum(miniJackPot_.amount, count)); }
void SlotPlayer::SetMiniJackPotCount(int count) {
  SetJackPot(miniJackPot_, count, saveMiniJackPotKey, ChangeMiniJackPotEvent);
}
void SlotPlayer::LoadMiniJackPot() { SetMiniJackPotCount(StoredJackPot(miniJackPot_, saveMiniJackPotKey, miniStart)); }

void SlotPlayer::AddMaxiJackPot(int count) { SetMaxiJackPotCount(SaturatedSum(maxiJackPot_.amount, count)); }
void SlotPlayer::SetMaxiJackPotCount(int count) {
  SetJackPot(maxiJackPot_, count, saveMaxiJackPotKey, ChangeMaxiJackPotEvent);
}
void SlotPlayer::LoadMaxiJackPot() { SetMaxiJackPotCount(StoredJackPot(maxiJackPot_, saveMaxiJackPotKey, maxiStart)); }

void SlotPlayer::AddMegaJackPot(int count) { SetMegaJackPotCount(SaturatedSum(megaJackPot_.amount, count)); }
void SlotPlayer::SetMegaJackPotCount(int count) {
  SetJackPot(megaJackPot_, count, saveMegaJackPotKey, ChangeMegaJackPotEvent);
}
void SlotPlayer::LoadMegaJackPot() { SetMegaJackPotCount(StoredJackPot(megaJackPot_, saveMegaJackPotKey, megaStart)); }

// --- Lines and reset

void SlotPlayer::SetSelectedLinesCount(int newSelectedLinesCount) {
  // Stored before the events, because TotalBet() below multiplies by it.
  selectedLinesCount_ = newSelectedLinesCount;
  ChangeSelectedLinesEvent.Raise(newSelectedLinesCount);
  ChangeTotalBetEvent.Raise(TotalBet());
}

// Goes through the setters, so a signed-in member's account records are reset too, and a value
// already at its default raises no event.
void SlotPlayer::SetDefaultData() {
  SetCoinsCount(defCoinsCount);
  // Written whatever saveData says: the reset clears the social-network coins counter.
  Settings::SetInt(saveFbCoinsKey, 0);
  SetLineBet(defLineBet);
  // A drop in level, so the event carries a reward of 0.
  SetLevel(0);
  SetLevelProgress(0.0f);
  SetAutoSpinsCount(defAutoSpins);
  SetMiniJackPotCount(miniStart);
  SetMaxiJackPotCount(maxiStart);
  SetMegaJackPotCount(megaStart);
}

}  // namespace Zelto

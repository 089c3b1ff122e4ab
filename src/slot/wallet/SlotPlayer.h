#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/event/ChangeEvent.h"
#include "slot/config/MachineConfig.h"

class GameManager;

namespace Zelto {

// The scene's wallet: the player's coins, free spins, bet, auto-spin count, level, level
// progress and the three jackpots. Every change goes through a setter, which clamps the value,
// persists it and raises the value's change event when the clamped value differs from the one
// held before.
//
// Coins, level and progress belong to the server account: they are read from and written to
// the game manager's records, and each stored change starts the game manager's server update.
// With no member signed in (a guest, e.g. a machine opened directly before anyone signed in)
// they start from the machine's defaults and are not kept.
// The auto-spin count and the jackpots are kept in the stored settings; free spins, line bet and
// the selected-line count start from their defaults in every scene. With saveData off nothing is
// read or written (except the reset's 0 under saveFbCoinsKey).
//
// One per scene: the first wallet of a scene is Instance(), a later one destroys its own object.
// The configuration fields (PlayerConfig) come from the machine file; Init runs before the
// first frame.
class SlotPlayer : public Component, public PlayerConfig {
public:
  static SlotPlayer* Instance() { return instance; }

  // Takes the configuration a machine file gives (before Init; Init validates it).
  void Configure(const PlayerConfig& config) { static_cast<PlayerConfig&>(*this) = config; }
  // Binds the jackpots to the machine the wallet plays (before Init): they are stored under the
  // configured keys followed by "_" and the machine's name, so every machine keeps its own, and
  // a jackpot the machine does not pay is neither read nor stored: it shows its start value and
  // another machine's amount under the same key is left alone. Unbound, the keys are used as
  // configured and every jackpot is stored.
  void BindJackPots(std::string_view machine, const SlotControllerConfig& rules);

  // Validation and loading, in the order the HUD expects its first events.
  void Init();

  // --- State
  int Coins() const { return coins_; }
  int FreeSpins() const { return freeSpins_; }
  int LineBet() const { return lineBet_; }
  int SelectedLinesCount() const { return selectedLinesCount_; }
  int AutoSpinCount() const { return autoSpinCount_; }
  int Level() const { return level_; }
  float LevelProgress() const { return levelProgress_; }
  int MiniJackPot() const { return miniJackPot_.amount; }
  int MaxiJackPot() const { return maxiJackPot_.amount; }
  int MegaJackPot() const { return megaJackPot_.amount; }

  bool HasFreeSpin() const { return freeSpins_ > 0; }
  int TotalBet() const;
  bool AnyLineSelected() const { return selectedLinesCount_ > 0; }
  bool HasMoneyForBet() const { return coins_ >= TotalBet(); }
  bool SaveData() const { return saveData; }
  int MinWin() const { return minWin; }
  bool UseBigWinCongratulation() const { return useBigWinCongratulation; }
  bool AutoPlayFreeSpins() const { return autoPlayFreeSpins; }
  int MiniJackPotStart() const { return miniStart; }
  int MaxiJackPotStart() const { return maxiStart; }
  int MegaJackPotStart() const { return megaStart; }

  // --- Coins
  void AddCoins(int count);
  void SetCoinsCount(int count);
  void LoadCoins();
  // Takes LineBet x SelectedLinesCount when the coins cover it; false and nothing taken otherwise.
  bool ApplyBet();

  // --- Level and progress
  void AddLevel(int count);
  // The event carries the reward for the levels gained (none for a loss); the wallet does not
  // credit it: the HUD does when the player confirms the level-up.
  void SetLevel(int count);
  void LoadLevel();
  void AddLevelProgress(float count);
  // 100 or more turns into whole levels (SetLevel first) and leaves the progress at 0: the part
  // beyond a whole multiple of 100 is dropped.
  void SetLevelProgress(float count);
  void LoadLevelProgress();

  // --- Free spins
  void AddFreeSpins(int count);
  void SetFreeSpinsCount(int count);
  void LoadFreeSpins();
  // Takes one free spin when there is one; false and nothing taken otherwise.
  bool ApllyFreeSpin();
  void ResetPrevSession();

  // --- Line bet
  void AddLineBet(int count);
  void SetLineBet(int count);
  void LoadLineBet();
  void SetMaxLineBet();

  // --- Auto spins
  void AddAutoSpins(int count);
  void SetAutoSpinsCount(int count);
  void LoadAutoSpins();

  // --- Jackpots
  void AddMiniJackPot(int count);
  void SetMiniJackPotCount(int count);
  void LoadMiniJackPot();
  void AddMaxiJackPot(int count);
  void SetMaxiJackPotCount(int count);
  void LoadMaxiJackPot();
  void AddMegaJackPot(int count);
  void SetMegaJackPotCount(int count);
  void LoadMegaJackPot();

  // --- Lines: taken as given; both events are raised even when the count did not change.
  void SetSelectedLinesCount(int newSelectedLinesCount);

  // Resets the account's values (coins, line bet, level, progress, auto spins, jackpots) to
  // their defaults and the social-network coins counter to 0. Free spins are left alone.
  void SetDefaultData();

  // --- Change events, raised after the value is stored.
  ChangeEvent<int> ChangeCoinsEvent;
  ChangeEvent<int> ChangeFreeSpinsEvent;
  ChangeEvent<int> ChangeLineBetEvent;
  ChangeEvent<int> ChangeTotalBetEvent;
  ChangeEvent<int> ChangeSelectedLinesEvent;
  ChangeEvent<int> ChangeAutoSpinsEvent;
  // New level, reward coins, whether the reward is in use (useLevelRevard).
  ChangeEvent<int, int, bool> ChangeLevelEvent;
  ChangeEvent<float> ChangeLevelProgressEvent;
  ChangeEvent<int> ChangeMiniJackPotEvent;
  ChangeEvent<int> ChangeMaxiJackPotEvent;
  ChangeEvent<int> ChangeMegaJackPotEvent;

protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

private:
  // The game manager whose records hold the account values, or null when they are not saved.
  GameManager* Account() const;
  void SyncAccount(GameManager& account);
  // Stores an auto-spin or jackpot value under its settings key when saving.
  void StoreSetting(const std::string& key, int value) const;
  int LoadSetting(const std::string& key, int fallback) const;
  // One jackpot's amount and whether it is read from and written to the stored settings.
  struct JackPot {
    int amount = 0;
    bool stored = true;
  };
  void SetJackPot(JackPot& jackPot, int count, const std::string& key, ChangeEvent<int>& changed);
  // The stored amount, or `start` when there is none or the jackpot is not stored.
  int StoredJackPot(const JackPot& jackPot, const std::string& key, int start) const;
  std::string JackPotKey(const std::string& key) const { return key + jackPotKeySuffix_; }

  static SlotPlayer* instance;

  // The coins the server credits (store purchases) reach the account's records first.
  Ref<GameManager> creditedAccount_;
  ChangeEventToken creditedToken_;

  // All 0 until Init loads them, so that loading announces every value it brings.
  int coins_ = 0;
  int freeSpins_ = 0;
  int lineBet_ = 0;
  int selectedLinesCount_ = 0;
  int autoSpinCount_ = 0;
  int level_ = 0;
  float levelProgress_ = 0.0f;
  JackPot miniJackPot_;
  JackPot maxiJackPot_;
  JackPot megaJackPot_;
  std::string jackPotKeySuffix_;  // "_" and the machine's name once bound
};

}  // namespace Zelto

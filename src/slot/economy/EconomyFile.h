#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "slot/config/MachineConfig.h"

namespace Zelto {

// How the player plays: every spin the reels make (free spins included) counts towards
// `spinsPerHour`; line bet and lines are capped at what each machine allows. No `lines`: all of
// the machine's lines.
struct PlayPattern {
  double spinsPerHour = 0;
  std::int32_t lineBet = 1;
  std::optional<std::int32_t> lines;
  double sessionMinutes = 0;
  std::int32_t sessionsPerDay = 1;  // spread evenly over the day
};

// A gift paid when its countdown has run out, the moment the player is in the game: the daily
// reward, the free bonus.
struct TimedGift {
  double periodSeconds = 0;
  std::vector<std::int64_t> coins;  // paid in turn, the list repeating
};

// An economy file as written: what is measured (machine files, relative to the economy file)
// and where each gift comes from. The level-up reward and the level progress per spin are the
// machine file's own (`player.levelUpReward`, `loseSpinLevelProgress`, ...); the gifts the game
// keeps in its scene code are stated here, and the content tests hold them equal to the game's.
struct EconomyFile {
  std::vector<std::string> machines;
  PlayPattern playPattern;
  std::string startingCoinsTable;  // a PlayerInfo table source (JSON), relative to the file
  std::string startingCoinsKey = "PlayerBaseGivenPoint";
  std::vector<std::int64_t> dailyRewards;
  double dailyRewardHours = 24;
  double freeBonusWaitSeconds = 0;
  std::vector<std::int64_t> wheelPrizes;  // one per sector, each sector equally likely
  // Level progress that a row event adds (handler name -> progress, 100 = one level).
  std::map<std::string, double> levelProgressEvents;
  // Handler names of row events that start the prize wheel.
  std::vector<std::string> wheelEvents;
};

// Reads an economy file. Every key must be known and of its type; a value out of range names
// its key: `economy.json: key "playPattern.spinsPerHour": must be above 0, found -5`.
Result<EconomyFile> ParseEconomyFile(std::string_view text, std::string_view fileName);

// The economy file with the machines it names, read and checked, and the starting coins read
// from its table (the tool reads the files).
struct EconomyInputs {
  EconomyFile file;
  std::vector<std::string> machineNames;  // as the file names them
  std::vector<MachineConfig> machines;
  std::int64_t startingCoins = 0;
};

}  // namespace Zelto

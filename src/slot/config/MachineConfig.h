#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/EaseAnim.h"
#include "slot/config/PayLine.h"
#include "slot/config/SlotEnums.h"
#include "slot/config/SlotIcon.h"
#include "slot/config/SlotRecords.h"

namespace Zelto {

// The configuration fields of the machine component, with the defaults of a new component.
// `SlotController` inherits it, so the component's fields are exactly these names; a machine
// file fills one (see MachineFile.h).
struct SlotControllerConfig {
  std::vector<SlotIcon> slotIcons;
  // Rows are shared: the full pay table built at start holds these same objects.
  std::vector<std::shared_ptr<PayLine>> payTable;
  std::int32_t scatter_id = 0;
  std::int32_t wild_id = 0;
  bool useWild = false;
  bool useScatter = false;
  std::vector<ScatterPay> scatterPayTable;
  std::string tilePrefab;  // template path of one symbol tile
  EaseAnim inRotType = EaseAnim::EaseLinear;
  float inRotTime = 0.3f;
  float inRotAngle = 7.0f;
  EaseAnim outRotType = EaseAnim::EaseLinear;
  float outRotTime = 0.3f;
  float outRotAngle = 7.0f;
  EaseAnim mainRotateType = EaseAnim::EaseLinear;
  float mainRotateTime = 4.0f;
  std::int32_t mainRotateTimeRandomize = 10;  // percent
  WinShowType winShowType = WinShowType::JumpSymbols;
  WinLineFlashing winLineFlashing = WinLineFlashing::Sequenced;
  bool winSymbolParticles = true;
  RNGType RandomGenerator = RNGType::Builtin;
  bool useLineBetMultiplier = true;
  bool useLineBetFreeSpinMultiplier = true;
  bool debugPredictSymbols = false;
  std::int32_t jp_symbol_id = -1;  // -1: the most frequent symbol in the window
  bool useMiniJacPot = false;
  std::int32_t miniJackPotCount = 7;
  bool useMaxiJacPot = false;
  std::int32_t maxiJackPotCount = 9;
  bool useMegaJacPot = false;
  std::int32_t megaJackPotCount = 10;
  JackPotIncType jackPotIncType = JackPotIncType::Const;
  std::int32_t jackPotIncValue = 1;
  bool useLineBetProgressMultiplier = true;
  float loseSpinLevelProgress = 0.5f;
  float winSpinLevelProgress = 2.0f;
  std::int32_t slotTilesCount = 30;
  bool useWildInFirstPosition = false;
  double linebet = 0.004;

  // Brings out-of-range values back into range, silently.
  void Validate();
};

// The configuration of one reel: the reel component's fields plus the number of its rows.
struct ReelConfig {
  std::vector<std::int32_t> symbOrder;
  float addRotateTime = 0.0f;
  float spinStartDelay = 0.0f;
  std::int32_t spinStartRandomize = 0;  // percent
  std::int32_t spinSpeedMultiplier = 1;
  bool randomStartPosition = false;
  float tileSizeY = 3.13f;
  float gapY = 0.35f;
  bool baseLink = false;
  bool simulate = false;
  std::int32_t simPos = 0;
  // Ray casters of the reel, top row first; the last one is the base row.
  std::int32_t rows = 3;

  void Validate();
};

// An authored pay line: its number (1 for the first) and, for every reel, the row it passes
// (0 = top row), or -1 where it has no position on that reel.
struct LineConfig {
  std::int32_t number = 0;
  std::vector<std::int32_t> rows;
  // Optional curve points of the drawn line, each [x, y] in window units: (0, 0) is the bottom
  // left of the reels' window, (1, 1) its top right. Empty: the line runs through its positions.
  std::vector<std::vector<float>> handlesPositions;
};

// The wallet's configuration, with the defaults of a new component.
struct PlayerConfig {
  std::int32_t defCoinsCount = 500;
  std::int32_t defFBCoinsCount = 100;
  std::int32_t defFreeSpins = 0;
  std::int32_t maxLineBet = 20;
  std::int32_t defLineBet = 1;
  bool useLevelRevard = true;
  std::int32_t levelUpReward = 3000;
  std::int32_t maxAutoSpins = 100;
  std::int32_t defAutoSpins = 1;
  bool useBigWinCongratulation = true;
  std::int32_t minWin = 5000;
  bool autoPlayFreeSpins = true;
  std::int32_t miniStart = 10;
  std::int32_t maxiStart = 20;
  std::int32_t megaStart = 1000;
  bool saveData = false;
  std::string saveFbCoinsKey = "zt_slot_fbcoins";
  std::string saveAutoSpinsKey = "zt_slot_autospins";
  std::string saveMiniJackPotKey = "zt_slot_minijackpot";
  std::string saveMaxiJackPotKey = "zt_slot_maxijackpot";
  std::string saveMegaJackPotKey = "zt_slot_megajackpot";

  void Validate();
};

// Everything one machine file configures: the machine, its reels left to right, its pay
// lines and its wallet.
struct MachineConfig : SlotControllerConfig {
  std::vector<ReelConfig> reels;
  std::string name;  // optional display name of the machine
  std::vector<LineConfig> lines;
  bool createAllPossibleLines = false;
  PlayerConfig player;

  // Validates the machine, every reel and the wallet.
  void ValidateAll();
};

}  // namespace Zelto

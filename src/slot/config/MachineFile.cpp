/*
 * Turns the JSON text of a machine file into a checked MachineConfig. LoadMachineFile fetches the
 * text, ParseMachine attaches the file name to whatever error comes back, and ReadAndCheck runs
 * the stages: parse, read the fields, check, drop misfit pay rows, clamp. MachineReader does the
 * reading, with one method per kind of object, all sharing a single JsonFieldReader that keeps the
 * first problem. Unknown keys and dropped rows only cause warnings; a wrong type or a failed check
 * gives an error and no configuration.
 */
#include "slot/config/MachineFile.h"

#include <memory>
#include <utility>

#include "platform/log/Debug.h"
#include "platform/resources/Resources.h"
#include "slot/config/JsonFieldReader.h"
#include "slot/config/MachineCheck.h"

namespace Zelto {

namespace {

// Serves one file: the recorded problem is never cleared, so a second document needs a new reader.
class MachineReader {
public:
  explicit MachineReader(std::string_view fileName) : fileName_(fileName) {}

  // ReadMachine returns nothing, so the caller learns through Fields().Outcome() whether the
  // reading succeeded.
  JsonFieldReader& Fields() { return fields_; }

  // Read after the element readers, whose deduced binders it uses.
  void ReadMachine(const Json& root, MachineConfig& config);

private:
  // Wraps a member function as the callable that Array and Custom expect, with T deduced from the
  // method's last parameter. The callable holds this, so it must not outlive the reader; here each
  // one is used up within the call chain that creates it.
  template <class T>
  auto Bind(bool (MachineReader::*read)(const Json&, const std::string&, T&)) {
    return [this, read](const Json& value, const std::string& path, T& out) { return (this->*read)(value, path, out); };
  }

  // Logs keys the loader does not know, so that a misspelt key does not go unnoticed.
  void Finish(const JsonObjectReader& object) {
    // Call it after the last Field, Array or Custom of an object, since a key not yet asked for
    // counts as unknown. A misspelt "row" in the third reel is logged with the path "reels[2].row"
    // after the file name, and loading goes on.
    for (const auto& key : object.UnknownKeys()) Debug::LogWarning(fileName_ + ": " + key + ": unknown key, ignored");
  }

  // A symbol is its art name ("cherries"), or an object with the SlotIcon fields; "name" is
  // accepted for its picture name, as machines written for the payout tools name symbols so.
  bool ReadIcon(const Json& value, const std::string& path, SlotIcon& icon) {
    // The short form uses one name for both pictures and leaves the other icon fields at their
    // defaults.
    if (value.is_string()) {
      icon.iconName = icon.addIconName = value.get<std::string>();
      return true;
    }
    JsonObjectReader object(fields_, value, path);
    // Both keys write the same field, so their order decides: if a symbol has "name" and
    // "iconSprite", the latter is read last and wins.
    object.Field("name", icon.iconName)
        .Field("iconSprite", icon.iconName)
        .Field("addIconSprite", icon.addIconName)
        .Field("useWildSubstitute", icon.useWildSubstitute)
        .Field("winPrefab", icon.winPrefab);
    // Has to follow the reads above, so that the fallback copies the final picture name and an
    // explicit addIconSprite is kept.
    if (icon.addIconName.empty()) icon.addIconName = icon.iconName;
    Finish(object);
    // Failed() covers the whole document and not just this object. Field and Array ignore the
    // result of a read and carry on, so this return value is what makes ReadArray stop at the
    // element with the problem.
    return !fields_.Failed();
  }

  bool ReadPayRow(const Json& value, const std::string& path, std::shared_ptr<PayLine>& row) {
    // ReadArray creates the elements as null pointers, so the row must be allocated before its
    // fields are bound. The checks that follow dereference every row.
    row = std::make_shared<PayLine>();
    JsonObjectReader object(fields_, value, path);
    // "LineEvent" is written in the file as a plain array of names, which goes straight into the
    // handlers of the event.
    object.Field("line", row->line)
        .Field("pay", row->pay)
        .Field("freeSpins", row->freeSpins)
        .Field("showEvent", row->showEvent)
        .Array("LineEvent", row->LineEvent.handlers, Bind(&MachineReader::ReadHandler))
        .Field("payMult", row->payMult)
        .Field("freeSpinsMult", row->freeSpinsMult)
        .Field("useWildInFirstPosition", row->useWildInFirstPosition);
    Finish(object);
    return !fields_.Failed();
  }

  // Gives the string overload of Read the shape Bind needs. A handler that is not a string is
  // reported with its own index in the path.
  bool ReadHandler(const Json& value, const std::string& path, std::string& name) {
    return fields_.Read(value, path, name);
  }

  // "WinEvent" is a plain array of handler names, like "LineEvent" in a pay row.
  bool ReadScatterRow(const Json& value, const std::string& path, ScatterPay& row) {
    JsonObjectReader object(fields_, value, path);
    object.Field("scattersCount", row.scattersCount)
        .Field("pay", row.pay)
        .Field("freeSpins", row.freeSpins)
        .Field("payMult", row.payMult)
        .Field("freeSpinsMult", row.freeSpinsMult)
        .Array("WinEvent", row.WinEvent.handlers, Bind(&MachineReader::ReadHandler));
    Finish(object);
    return !fields_.Failed();
  }

  // The reel arrives freshly constructed from ReadArray, so each omitted key keeps the default
  // from ReelConfig, for example 3 rows. An omitted symbOrder stays empty and is refused by
  // CheckReels.
  bool ReadReel(const Json& value, const std::string& path, ReelConfig& reel) {
    JsonObjectReader object(fields_, value, path);
    object.Field("symbOrder", reel.symbOrder)
        .Field("addRotateTime", reel.addRotateTime)
        .Field("spinStartDelay", reel.spinStartDelay)
        .Field("spinStartRandomize", reel.spinStartRandomize)
        .Field("spinSpeedMultiplier", reel.spinSpeedMultiplier)
        .Field("randomStartPosition", reel.randomStartPosition)
        .Field("tileSizeY", reel.tileSizeY)
        .Field("gapY", reel.gapY)
        .Field("baseLink", reel.baseLink)
        .Field("simulate", reel.simulate)
        .Field("simPos", reel.simPos)
        .Field("rows", reel.rows);
    Finish(object);
    return !fields_.Failed();
  }

  // Only types are checked here. The length of rows, the range of number and the shape of the
  // curve points are left to CheckMachine.
  bool ReadLine(const Json& value, const std::string& path, LineConfig& line) {
    JsonObjectReader object(fields_, value, path);
    object.Field("number", line.number).Field("rows", line.rows).Field("handlesPositions", line.handlesPositions);
    Finish(object);
    return !fields_.Failed();
  }

  // Fills the player that is already inside the configuration, so without a "player" key the
  // wallet keeps all its defaults. Custom drops the returned value; a problem still reaches the
  // caller through fields_.
  bool ReadPlayer(const Json& value, const std::string& path, PlayerConfig& player) {
    JsonObjectReader object(fields_, value, path);
    object.Field("defCoinsCount", player.defCoinsCount)
        .Field("defFBCoinsCount", player.defFBCoinsCount)
        .Field("defFreeSpins", player.defFreeSpins)
        .Field("maxLineBet", player.maxLineBet)
        .Field("defLineBet", player.defLineBet)
        .Field("useLevelRevard", player.useLevelRevard)
        .Field("levelUpReward", player.levelUpReward)
        .Field("maxAutoSpins", player.maxAutoSpins)
        .Field("defAutoSpins", player.defAutoSpins)
        .Field("useBigWinCongratulation", player.useBigWinCongratulation)
        .Field("minWin", player.minWin)
        .Field("autoPlayFreeSpins", player.autoPlayFreeSpins)
        .Field("miniStart", player.miniStart)
        .Field("maxiStart", player.maxiStart)
        .Field("megaStart", player.megaStart)
        .Field("saveData", player.saveData)
        .Field("saveFbCoinsKey", player.saveFbCoinsKey)
        .Field("saveAutoSpinsKey", player.saveAutoSpinsKey)
        .Field("saveMiniJackPotKey", player.saveMiniJackPotKey)
        .Field("saveMaxiJackPotKey", player.saveMaxiJackPotKey)
        .Field("saveMegaJackPotKey", player.saveMegaJackPotKey);
    Finish(object);
    return !fields_.Failed();
  }

  std::string fileName_;
  JsonFieldReader fields_;
};

// The empty root path makes top-level keys appear without a prefix, as in "reels[2].rows". A new
// configuration field has to be added to this chain, or its key is logged as unknown and ignored.
void MachineReader::ReadMachine(const Json& root, MachineConfig& config) {
  JsonObjectReader object(fields_, root, "");
  object.Field("name", config.name)
      .Array("slotIcons", config.slotIcons, Bind(&MachineReader::ReadIcon))
      .Array("payTable", config.payTable, Bind(&MachineReader::ReadPayRow))
      .Field("scatter_id", config.scatter_id)
      .Field("wild_id", config.wild_id)
      .Field("useWild", config.useWild)
      .Field("useScatter", config.useScatter)
      .Array("scatterPayTable", config.scatterPayTable, Bind(&MachineReader::ReadScatterRow))
      .Field("tilePrefab", config.tilePrefab)
      .Field("inRotType", config.inRotType)
      .Field("inRotTime", config.inRotTime)
      .Field("inRotAngle", config.inRotAngle)
      .Field("outRotType", config.outRotType)
      .Field("outRotTime", config.outRotTime)
      .Field("outRotAngle", config.outRotAngle)
      .Field("mainRotateType", config.mainRotateType)
      .Field("mainRotateTime", config.mainRotateTime)
      .Field("mainRotateTimeRandomize", config.mainRotateTimeRandomize)
      .Field("winShowType", config.winShowType)
      .Field("winLineFlashing", config.winLineFlashing)
      .Field("winSymbolParticles", config.winSymbolParticles)
      .Field("RandomGenerator", config.RandomGenerator)
      .Field("useLineBetMultiplier", config.useLineBetMultiplier)
      .Field("useLineBetFreeSpinMultiplier", config.useLineBetFreeSpinMultiplier)
      .Field("debugPredictSymbols", config.debugPredictSymbols)
      .Field("jp_symbol_id", config.jp_symbol_id)
      .Field("useMiniJacPot", config.useMiniJacPot)
      .Field("miniJackPotCount", config.miniJackPotCount)
      .Field("useMaxiJacPot", config.useMaxiJacPot)
      .Field("maxiJackPotCount", config.maxiJackPotCount)
      .Field("useMegaJacPot", config.useMegaJacPot)
      .Field("megaJackPotCount", config.megaJackPotCount)
      .Field("jackPotIncType", config.jackPotIncType)
      .Field("jackPotIncValue", config.jackPotIncValue)
      .Field("useLineBetProgressMultiplier", config.useLineBetProgressMultiplier)
      .Field("loseSpinLevelProgress", config.loseSpinLevelProgress)
      .Field("winSpinLevelProgress", config.winSpinLevelProgress)
      .Field("slotTilesCount", config.slotTilesCount)
      .Field("useWildInFirstPosition", config.useWildInFirstPosition)
      .Field("linebet", config.linebet)
      .Array("reels", config.reels, Bind(&MachineReader::ReadReel))
      .Array("lines", config.lines, Bind(&MachineReader::ReadLine))
      .Field("createAllPossibleLines", config.createAllPossibleLines)
      .Custom("player", config.player, Bind(&MachineReader::ReadPlayer));
  Finish(object);
}

// The errors returned from here carry a key path at most; ParseMachine adds the file name to them.
Result<MachineConfig> ReadAndCheck(std::string_view text, std::string_view fileName) {
  const auto root = ParseJson(text);
  if (!root) return Error("not valid JSON: " + root.Error().ToString());

  MachineConfig config;
  MachineReader reader(fileName);
  reader.ReadMachine(*root, config);
  // Must precede the checks: after a failed read the configuration is only partly filled, and
  // CheckMachine would report a consequence, such as missing reels, instead of the cause.
  SLOTS_TRY_VOID(reader.Fields().Outcome());
  SLOTS_TRY_VOID(CheckMachine(config));
  // Runs after CheckMachine, so that the paths in its errors still match the row positions in the
  // file.
  for (const Error& skipped : SkipMisfitPayRows(config)) {
    // These problems are logged and not returned, so they do not pass through ParseMachine and
    // need the file name added here.
    Debug::LogWarning(Error(skipped).WithSource(std::string(fileName)).ToString());
  }
  // Clamping comes last and is silent, so the checks above have seen the values as the file wrote
  // them.
  config.ValidateAll();
  return config;
}

}  // namespace

Result<MachineConfig> ParseMachine(std::string_view text, std::string_view fileName) {
  return ReadAndCheck(text, fileName).WithSource(std::string(fileName));
}

// The resource path doubles as the file name in errors and warnings, including the one for a file
// that cannot be read.
Result<MachineConfig> LoadMachineFile(std::string_view resourcePath) {
  const auto text = Resources::LoadText(resourcePath);
  if (!text) return Error("the file cannot be read").WithSource(std::string(resourcePath));
  return ParseMachine(*text, resourcePath);
}

}  // namespace Zelto

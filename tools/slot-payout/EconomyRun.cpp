/*
 * Reads an economy file with the machines and starting coins it names, measures how a player's
 * coins develop and prints the result as text or JSON. LoadEconomy collects the inputs,
 * MeasureEconomy does the calculation, and EconomyText or EconomyJson formats the report. The
 * loading steps return a Result, and the first error ends the run. No report is printed until both
 * loading and measuring have succeeded.
 */
#include "EconomyRun.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <fmt/format.h>

#include "platform/json/Json.h"
#include "slot/config/MachineFile.h"
#include "slot/economy/Economy.h"
#include "tables/codec/TableCodec.h"
#include "tables/codec/TableRecords.h"
#include "tables/source/TableSource.h"

using namespace Zelto;

namespace {

// Binary mode keeps the bytes as stored. An empty file gives an empty string and no error: the
// insertion of nothing marks text as failed, while the check looks at in.
Result<std::string> ReadEconomyText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) return Error(path.string() + " cannot be read");
  return text.str();
}

// The coins of a new player, from a PlayerInfo table source compiled as the build compiles it.
Result<std::int64_t> StartingCoins(const std::filesystem::path& source, const std::string& key) {
  SLOTS_TRY(const std::string text, ReadEconomyText(source));
  // The table's own faults name its file; the caller adds the economy file's key.
  const SecretGenerator noSecrets = [](std::size_t) -> std::optional<std::string> { return std::nullopt; };
  SLOTS_TRY(const std::vector<std::uint8_t> bytes,
            CompileTableSource(PlayerInfoInfo::kTableName, text, source.string(), noSecrets));
  OrderedTable<std::string, PlayerInfoInfo> table;
  SLOTS_TRY_VOID(LoadTableBytes<PlayerInfoInfo>(bytes, table).WithSource(source.string()));
  const PlayerInfoInfo* record = table.Find(key);
  // A missing record is an error; falling back to 0 coins would make a new player look broke from
  // the start.
  if (record == nullptr) return Error(source.string() + " has no record \"" + key + "\"");
  return std::int64_t{record->m_Value};
}

Result<EconomyInputs> LoadEconomy(const std::filesystem::path& path) {
  SLOTS_TRY(const std::string text, ReadEconomyText(path));
  EconomyInputs inputs;
  SLOTS_TRY(inputs.file, ParseEconomyFile(text, path.string()));
  // Paths in the economy file are relative to its own folder, not to the working directory:
  // machines/a.json named in data/economy.json is data/machines/a.json. An absolute path replaces
  // the folder.
  const std::filesystem::path folder = path.parent_path();
  for (std::size_t i = 0; i < inputs.file.machines.size(); ++i) {
    const std::filesystem::path machinePath = folder / inputs.file.machines[i];
    const std::string key = fmt::format("machines[{}]", i);
    // A machine that cannot be read is a fault of the entry naming it, so the error gets the key,
    // such as machines[0], and the economy file. A fault inside the machine is reported against
    // the machine's own path.
    SLOTS_TRY(const std::string machineText, ReadEconomyText(machinePath).WithKey(key).WithSource(path.string()));
    SLOTS_TRY(MachineConfig machine, ParseMachine(machineText, machinePath.string()));
    // Names and machines are added together, so an index means the same machine in both. stem
    // drops the folder and the last extension: machines/a.json becomes a.
    inputs.machineNames.push_back(machinePath.stem().string());
    inputs.machines.push_back(std::move(machine));
  }
  SLOTS_TRY(inputs.startingCoins, StartingCoins(folder / inputs.file.startingCoinsTable, inputs.file.startingCoinsKey)
                                      .WithKey("startingCoins")
                                      .WithSource(path.string()));
  return inputs;
}

// An empty optional becomes null, so the key stays in the output and cannot be mistaken for 0.
Json OptionalNumber(const std::optional<double>& value) { return value ? Json(*value) : Json(nullptr); }

// Figures go out unrounded, unlike in EconomyText. hoursUntilBroke and daysUntilBroke are null
// when the report holds no such time.
Json EconomyJson(const EconomyReport& report) {
  Json machines = Json::array();
  for (const MachineEconomy& m : report.machines) {
    machines.push_back({{"machine", m.machine},
                        {"lines", m.lines},
                        {"lineBet", m.lineBet},
                        {"totalBet", m.totalBet},
                        {"machinePercent", m.machinePercent},
                        {"freeSpinsPerPaidSpin", m.freeSpinsPerPaidSpin},
                        {"paidSpinsPerHour", m.paidSpinsPerHour},
                        {"betPerHour", m.betPerHour},
                        {"winPerHour", m.winPerHour},
                        {"jackpotGrowthPerSpin", m.jackpotGrowthPerSpin},
                        {"jackpotCoinsPerHour", m.jackpotCoinsPerHour},
                        {"levelProgressPerSpin", m.levelProgressPerSpin},
                        {"levelsPerSpin", m.levelsPerSpin},
                        {"levelUpReward", m.levelUpReward},
                        {"levelCoinsPerHour", m.levelCoinsPerHour},
                        {"wheelEventsPerSpin", m.wheelEventsPerSpin},
                        {"wheelEventCoinsPerHour", m.wheelEventCoinsPerHour},
                        {"dailyRewardsPerDay", m.dailyRewardsPerDay},
                        {"dailyRewardCoinsPerHour", m.dailyRewardCoinsPerHour},
                        {"freeBonusesPerDay", m.freeBonusesPerDay},
                        {"freeBonusCoinsPerHour", m.freeBonusCoinsPerHour},
                        {"giftsPerHour", m.giftsPerHour},
                        {"returnWithoutGiftsPercent", m.returnWithoutGifts},
                        {"returnWithGiftsPercent", m.returnWithGifts},
                        {"startingCoins", m.startingCoins},
                        {"hoursUntilBroke", OptionalNumber(m.hoursUntilBroke)},
                        {"daysUntilBroke", OptionalNumber(m.daysUntilBroke)}});
  }
  return {{"machines", machines},
          {"all",
           {{"returnWithoutGiftsPercent", report.returnWithoutGifts},
            {"returnWithGiftsPercent", report.returnWithGifts},
            {"hoursUntilBroke", OptionalNumber(report.hoursUntilBroke)},
            {"daysUntilBroke", OptionalNumber(report.daysUntilBroke)}}}};
}

// No hours means the coins do not run out. Otherwise 12 hours and 3 days read 12.0 hours of play
// (3.0 days); days falls back to 0 when it alone is missing.
std::string Until(const std::optional<double>& hours, const std::optional<double>& days) {
  if (!hours) return "never (the gifts outpace the losses)";
  return fmt::format("{:.1f} hours of play ({:.1f} days)", *hours, days.value_or(0));
}

// The main figures are padded to 8 or 10 places so that they line up; a wider number is printed in
// full and shifts the rest of its line.
std::string EconomyText(const EconomyReport& report) {
  std::string text;
  for (const MachineEconomy& m : report.machines) {
    text += fmt::format("{}: {} lines x line bet {} = {} a spin\n", m.machine, m.lines, m.lineBet, m.totalBet);
    text += fmt::format("  machine return        {:8.3f} %  ({:.4f} free spins per paid spin)\n", m.machinePercent,
                        m.freeSpinsPerPaidSpin);
    text += fmt::format("  per hour              {:10.0f} bet, {:10.0f} won\n", m.betPerHour, m.winPerHour);
    text += fmt::format("  jackpots              {:10.0f} an hour ({} coins of growth a spin)\n", m.jackpotCoinsPerHour,
                        m.jackpotGrowthPerSpin);
    // Spins a level is the inverse of levels per spin: 0.02 gives 50.0. Where no progress is made
    // the text shows 0.0 instead of dividing by zero.
    text += fmt::format(
        "  level-ups             {:10.0f} an hour ({:.3f} progress a spin, {:.1f} spins a level, {} "
        "coins each)\n",
        m.levelCoinsPerHour, m.levelProgressPerSpin, m.levelsPerSpin > 0 ? 1 / m.levelsPerSpin : 0.0, m.levelUpReward);
    text += fmt::format("  wheel from pay rows   {:10.0f} an hour ({:.5f} a spin)\n", m.wheelEventCoinsPerHour,
                        m.wheelEventsPerSpin);
    text += fmt::format("  daily reward          {:10.0f} an hour ({:.2f} a day)\n", m.dailyRewardCoinsPerHour,
                        m.dailyRewardsPerDay);
    text += fmt::format("  free bonus wheel      {:10.0f} an hour ({:.2f} a day)\n", m.freeBonusCoinsPerHour,
                        m.freeBonusesPerDay);
    text += fmt::format("  return without gifts  {:8.3f} %\n", m.returnWithoutGifts);
    text += fmt::format("  return with gifts     {:8.3f} %\n", m.returnWithGifts);
    text += fmt::format("  {} starting coins last {}\n", m.startingCoins, Until(m.hoursUntilBroke, m.daysUntilBroke));
  }
  text += fmt::format("all machines, equal time: {:.3f} % without gifts, {:.3f} % with; starting coins last {}\n",
                      report.returnWithoutGifts, report.returnWithGifts,
                      Until(report.hoursUntilBroke, report.daysUntilBroke));
  return text;
}

}  // namespace

// Returns 0 after a report and 2 after a failure to load or measure. Errors go to standard error,
// so piped JSON is not mixed with messages from here.
int RunEconomy(const std::string& economyPath, bool json, unsigned threads) {
  auto inputs = LoadEconomy(economyPath);
  if (!inputs) {
    std::cerr << "slot-payout: " << inputs.Error().ToString() << "\n";
    return 2;
  }
  auto report = MeasureEconomy(*inputs, threads);
  if (!report) {
    std::cerr << "slot-payout: " << report.Error().ToString() << "\n";
    return 2;
  }
  if (json) {
    std::cout << EconomyJson(*report).dump(2) << "\n";
  } else {
    std::cout << EconomyText(*report);
  }
  return 0;
}

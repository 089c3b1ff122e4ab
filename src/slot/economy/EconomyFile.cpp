/*
 * Turns the text of an economy file into an EconomyFile, or into an error that carries the file
 * name. ParseEconomyFile parses the JSON and hands its root to an EconomyReader made for that one
 * call. Read fills the result block by block, each nested block going through a lambda that checks
 * its own keys and ranges. The blocks report into one shared JsonFieldReader, whose outcome
 * decides at the end whether the filled struct or the failure is returned.
 */
#include "slot/economy/EconomyFile.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/json/Json.h"
#include "slot/config/JsonFieldReader.h"

namespace Zelto {

namespace {

constexpr double kEconomyMaxSpinsPerHour = 36000;  // ten a second
constexpr double kEconomyMinutesPerDay = 24 * 60;
constexpr std::int64_t kEconomyMaxCoins = std::numeric_limits<std::int32_t>::max();

// Formats with fmt's shortest form that reads back as the same value, so a message says 0.5 and
// not 0.500000.
std::string EconomyNumber(double value) { return fmt::format("{}", value); }

class EconomyReader {
  // Reads the numbers as 32-bit values first and widens them one by one. A negative amount fails
  // under its own index, and an empty list is refused as well; an amount of 0 is allowed.
  bool ReadCoins(const Json& value, const std::string& path, std::vector<std::int64_t>& out) {
    std::vector<std::int32_t> coins;
    if (!fields_.Read(value, path, coins)) return false;
    out.clear();
    for (std::size_t i = 0; i < coins.size(); ++i) {
      if (coins[i] < 0) return Below(JsonIndexPath(path, i), 0, coins[i]);
      out.push_back(std::min<std::int64_t>(coins[i], kEconomyMaxCoins));
    }
    if (out.empty()) return fields_.Fail(path, "lists no coins");
    return true;
  }
  // Wraps ReadCoins in the shape Custom takes, so that the daily rewards and the wheel prizes
  // follow the same rules. The lambda holds `this` and must not outlive the reader.
  auto Coins() {
    return [this](const Json& value, const std::string& path, std::vector<std::int64_t>& out) {
      return ReadCoins(value, path, out);
    };
  }

public:
  Result<EconomyFile> Read(const Json& root) {
    EconomyFile file;
    JsonObjectReader object(fields_, root, "");
    if (!object.IsObject()) return KeyError("", "expected an object, found " + JsonFieldReader::TypeName(root));
    object.Array("machines", file.machines, [this](const Json& v, const std::string& path, std::string& out) {
      return fields_.Read(v, path, out) && NotEmpty(out, path);
    });
    object.Custom("playPattern", file.playPattern, [this](const Json& v, const std::string& path, PlayPattern& out) {
      return ReadPattern(v, path, out);
    });
    // The target is the whole file and not one member, because this block fills both the table and
    // the key.
    object.Custom("startingCoins", file, [this](const Json& v, const std::string& path, EconomyFile& out) {
      JsonObjectReader starting(fields_, v, path);
      starting.Field("table", out.startingCoinsTable).Field("key", out.startingCoinsKey);
      return Known(starting) && Required(starting, "table", !out.startingCoinsTable.empty()) &&
             NotEmpty(out.startingCoinsKey, JsonKeyPath(path, "key"));
    });
    object.Custom("dailyReward", file, [this](const Json& v, const std::string& path, EconomyFile& out) {
      JsonObjectReader daily(fields_, v, path);
      daily.Custom("coins", out.dailyRewards, Coins()).Field("periodHours", out.dailyRewardHours);
      return Known(daily) && Positive(out.dailyRewardHours, JsonKeyPath(path, "periodHours"));
    });
    object.Custom("freeBonus", file, [this](const Json& v, const std::string& path, EconomyFile& out) {
      JsonObjectReader bonus(fields_, v, path);
      bonus.Field("waitSeconds", out.freeBonusWaitSeconds).Custom("wheelPrizes", out.wheelPrizes, Coins());
      return Known(bonus) && Positive(out.freeBonusWaitSeconds, JsonKeyPath(path, "waitSeconds"));
    });
    object.Custom("levelProgressEvents", file.levelProgressEvents,
                  [this](const Json& v, const std::string& path, std::map<std::string, double>& out) {
                    // The keys here are free handler names, so there is no fixed set to check them
                    // against. That is why the object is walked directly, and why its type has to
                    // be tested by hand first.
                    if (!v.is_object())
                      return fields_.Fail(path, "expected an object, found " + JsonFieldReader::TypeName(v));
                    for (const auto& [name, value] : v.items()) {
                      double progress = 0;
                      const std::string key = JsonKeyPath(path, name);
                      if (!fields_.Read(value, key, progress) || !NotNegative(progress, key)) return false;
                      out[name] = progress;
                    }
                    return true;
                  });
    object.Field("wheelEvents", file.wheelEvents);
    // The checks on the whole object run only when no block has failed, so a block that was
    // refused is not reported as missing too.
    if (!fields_.Failed()) {
      Known(object);
      if (file.machines.empty()) fields_.Fail("machines", "names no machine file");
      // A speed above 0 stands for the block being there: ReadPattern accepts no other value, so
      // the default 0 is left only when `playPattern` is absent. The table name serves the same
      // way for `startingCoins`.
      Required(object, "playPattern", file.playPattern.spinsPerHour > 0);
      Required(object, "startingCoins", !file.startingCoinsTable.empty());
    }
    SLOTS_TRY_VOID(fields_.Outcome());
    return file;
  }

private:
  bool ReadPattern(const Json& value, const std::string& path, PlayPattern& out) {
    JsonObjectReader pattern(fields_, value, path);
    std::int32_t lines = 0;
    // Remembered apart from the value, because a missing `lines` means all lines while a written
    // `lines: 0` has to fail.
    bool hasLines = value.is_object() && value.contains("lines");
    pattern.Field("spinsPerHour", out.spinsPerHour)
        .Field("lineBet", out.lineBet)
        .Field("lines", lines)
        .Field("sessionMinutes", out.sessionMinutes)
        .Field("sessionsPerDay", out.sessionsPerDay);
    if (!Known(pattern)) return false;
    // Presence is tested before the ranges, so a missing key is reported as required and not as a
    // 0 out of range.
    if (!Required(pattern, "spinsPerHour", value.contains("spinsPerHour")) ||
        !Required(pattern, "sessionMinutes", value.contains("sessionMinutes"))) {
      return false;
    }
    if (!InRange(out.spinsPerHour, 0, kEconomyMaxSpinsPerHour, JsonKeyPath(path, "spinsPerHour"))) return false;
    if (out.lineBet < 1) return Below(JsonKeyPath(path, "lineBet"), 1, out.lineBet);
    if (hasLines) {
      if (lines < 1) return Below(JsonKeyPath(path, "lines"), 1, lines);
      out.lines = lines;
    }
    if (out.sessionsPerDay < 1) return Below(JsonKeyPath(path, "sessionsPerDay"), 1, out.sessionsPerDay);
    // All sessions together must fit in one day: with 3 sessions the limit is 1440 / 3 = 480
    // minutes each. The check above has already made sure that the divisor is at least 1.
    if (!InRange(out.sessionMinutes, 0, kEconomyMinutesPerDay / out.sessionsPerDay,
                 JsonKeyPath(path, "sessionMinutes"))) {
      return false;
    }
    return true;
  }

  // Called after the block's last Field or Custom, when every key it understands has been asked
  // for. It returns false at once if something failed before, which keeps the earlier error, and
  // it names just the first unknown key.
  bool Known(const JsonObjectReader& object) {
    if (fields_.Failed()) return false;
    const std::vector<std::string> unknown = object.UnknownKeys();
    if (!unknown.empty()) return fields_.Fail(unknown.front(), "unknown key");
    return true;
  }
  // `present` is worked out by the caller, since presence is judged by the JSON in one place and
  // by the filled value in others.
  bool Required(const JsonObjectReader& object, std::string_view key, bool present) {
    if (fields_.Failed()) return false;
    return present || fields_.Fail(JsonKeyPath(object.Path(), key), "is required");
  }
  bool NotEmpty(const std::string& text, const std::string& path) {
    return !text.empty() || fields_.Fail(path, "is empty");
  }
  bool Positive(double value, const std::string& path) {
    // The largest double as upper bound leaves just the lower test to matter: 0 is refused, any
    // finite value above it passes.
    return InRange(value, 0, std::numeric_limits<double>::max(), path);
  }
  bool NotNegative(double value, const std::string& path) {
    return (std::isfinite(value) && value >= 0) ||
           fields_.Fail(path, "must be 0 or more, found " + EconomyNumber(value));
  }
  // Above `low`, at most `high`.
  bool InRange(double value, double low, double high, const std::string& path) {
    // The finite test is needed for NaN, which compares false with everything and would slip
    // through both range tests.
    if (!std::isfinite(value) || value <= low) {
      return fields_.Fail(path, "must be above " + EconomyNumber(low) + ", found " + EconomyNumber(value));
    }
    if (value > high)
      return fields_.Fail(path, "must be at most " + EconomyNumber(high) + ", found " + EconomyNumber(value));
    return true;
  }
  // Returns what Fail returns, so a caller can report and leave in one statement.
  bool Below(const std::string& path, std::int64_t least, std::int64_t found) {
    return fields_.Fail(path, fmt::format("must be {} or more, found {}", least, found));
  }

  JsonFieldReader fields_;
};

}  // namespace

Result<EconomyFile> ParseEconomyFile(std::string_view text, std::string_view fileName) {
  const auto root = ParseJson(text);
  if (!root) return Error("not valid JSON: " + root.Error().ToString()).WithSource(std::string(fileName));
  EconomyReader reader;
  return reader.Read(*root).WithSource(std::string(fileName));
}

}  // namespace Zelto

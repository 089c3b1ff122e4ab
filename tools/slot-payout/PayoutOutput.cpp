/*
 * Turns the results gathered in one PayoutRun into either an aligned text report or a JSON object;
 * it computes no payout itself beyond shares, a sampling interval and the value of free spins.
 * TextReport and JsonReport are the two entry points, and both test each optional part before
 * handing the run to a helper that dereferences that part unchecked. The text helpers collect
 * label and value rows in a TextTable, which AlignedTable lays out once all rows are known. The
 * text and JSON branches are written separately, so a figure added to one does not appear in the
 * other. Percentages in the text are often plain fractions in the JSON, as with hit frequency and
 * bucket shares.
 */
#include "PayoutOutput.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/EnumNames.h"
#include "slot/payout/PayoutFigures.h"

using namespace Zelto;

namespace {

// One range of wins, from included and to excluded, apart from the first two that Buckets()
// builds: {0, 0} stands for exactly zero, and the one after it leaves zero out.
struct Bucket {
  std::int32_t from;
  std::optional<std::int32_t> to;  // none: open-ended
};

// The win buckets in total bets: "0" for the spins that return nothing, then [from, to).
std::vector<Bucket> Buckets() {
  // The order matters, because callers pair entry i with ComboTally::buckets[i]. N bounds give N +
  // 2 entries: zero, above zero up to the first bound, N - 1 ranges between neighbouring bounds,
  // and the open end. Bounds of 5 and 10, for example, would give {0, 0}, {0, 5}, {5, 10} and {10,
  // none}.
  std::vector<Bucket> buckets{{0, 0}, {0, ComboTally::kBucketBounds[0]}};
  for (std::size_t i = 1; i < ComboTally::kBucketBounds.size(); ++i) {
    buckets.push_back({ComboTally::kBucketBounds[i - 1], ComboTally::kBucketBounds[i]});
  }
  buckets.push_back({ComboTally::kBucketBounds.back(), std::nullopt});
  return buckets;
}

// The order of the tests separates the two buckets that start at 0, and makes sure that to holds a
// value before the last line reads it. {0, 0} becomes "0", {0, 5} becomes "(0, 5)" with zero left
// out, {5, 10} becomes "[5, 10)", and {10, none} becomes ">= 10".
std::string BucketName(const Bucket& bucket) {
  if (bucket.to && *bucket.to == 0) return "0";
  if (!bucket.to) return fmt::format(">= {}", bucket.from);
  return bucket.from == 0 ? fmt::format("(0, {})", *bucket.to) : fmt::format("[{}, {})", bucket.from, *bucket.to);
}

// Returns a fraction, not a percentage: 1 of 4 gives 0.25, and the text rows multiply by 100
// themselves. The casts come before the division because integer division would drop the fraction;
// an empty tally gives 0 instead of dividing by zero.
double Share(std::int64_t part, std::int64_t whole) {
  return whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole);
}

// Appends the free spin rows shared by the exhaustive and analytic reports. The same free spin
// rate is valued twice, once on the full payout and once on the credited one. A failed valuation
// does not stop the report: its error text takes the place of the figure, and the row for free
// spins per paid spin is left out if the first valuation fails.
void FreeSpinRows(double payout, double credited, double freeSpinsPerSpin, TextTable& rows) {
  const Result<FreeSpinValue> value = ValueFreeSpins(payout, freeSpinsPerSpin);
  if (value) {
    rows.push_back({"free spins per paid spin (all rounds)", fmt::format("{:.6f}", value->freeSpinsPerPaidSpin)});
    rows.push_back({"payout with free spins %", fmt::format("{}", value->payoutPercent)});
  } else {
    rows.push_back({"payout with free spins %", value.Error().ToString()});
  }
  const Result<FreeSpinValue> creditedValue = ValueFreeSpins(credited, freeSpinsPerSpin);
  rows.push_back({"payout with free spins as credited %",
                  creditedValue ? fmt::format("{}", creditedValue->payoutPercent) : creditedValue.Error().ToString()});
}

// Relies on the tally holding its counts in the order of Buckets(). Shares are taken of all spins,
// winning or not, so the "0" row carries the losing share.
void DistributionRows(const ComboTally& t, TextTable& rows) {
  const std::vector<Bucket> buckets = Buckets();
  for (std::size_t i = 0; i < buckets.size(); ++i) {
    rows.push_back({"win " + BucketName(buckets[i]) + " total bets",
                    fmt::format("{} ({:.4f} %)", t.buckets[i], Share(t.buckets[i], t.calcs) * 100)});
  }
}

// Needs run.exhaustive to be set.
std::string ExhaustiveText(const PayoutRun& run) {
  const ComboTally& t = *run.exhaustive;
  std::string text = fmt::format("Exhaustive payout ({}, {} thread{}, {:.3f} s)\n", run.exhaustiveMethod, run.threads,
                                 run.threads == 1 ? "" : "s", run.exhaustiveSeconds);
  // The leading spaces in some labels indent a part below its total. They count towards the column
  // width, so the values still line up.
  TextTable rows{
      {"combinations", std::to_string(t.calcs)},
      {"lines", std::to_string(t.lines)},
      {"wins", std::to_string(t.wins)},
      {"payout %", fmt::format("{}", t.PayoutPercent())},
      {"  line pays %", fmt::format("{}", t.LinePayoutPercent())},
      {"  scatter pays %", fmt::format("{}", t.ScatterPayoutPercent())},
      {"payout as the game credits %", fmt::format("{}", t.CreditedPayoutPercent())},
      {"  scatter pays as credited %", fmt::format("{}", t.CreditedScatterPayoutPercent())},
      {"hit frequency %", fmt::format("{:.4f}", t.HitFrequency() * 100)},
      {"standard deviation (total bets)", fmt::format("{:.4f}", t.StandardDeviation())},
      {"volatility", VolatilityClass(t.StandardDeviation())},
      {"max win (total bets)", fmt::format("{}", t.MaxWinTotalBets())},
      {"free spins per spin", fmt::format("{:.6f}", t.FreeSpinsPerSpin())},
  };
  FreeSpinRows(t.PayoutPercent(), t.CreditedPayoutPercent(), t.FreeSpinsPerSpin(), rows);
  DistributionRows(t, rows);
  return text + AlignedTable(rows);
}

// The hit frequency with its 95 % interval (binomial, normal approximation) when it is sampled.
std::string HitFrequencyText(const ComboTally& t, bool sampled) {
  const double p = t.HitFrequency();
  if (!sampled) return fmt::format("{:.4f}", p * 100);
  // The half width shrinks with the square root of the number of spins. With p = 0.25 over 10000
  // spins it is 1.96 * sqrt(0.1875 / 10000), about 0.0085, which prints as 24.1513 .. 25.8487. No
  // spins gives 0 rather than a division by zero.
  const double half = t.calcs > 0 ? 1.96 * std::sqrt(p * (1 - p) / static_cast<double>(t.calcs)) : 0.0;
  return fmt::format("{:.4f} (95 % interval {:.4f} .. {:.4f}, from {} random spins)", p * 100, (p - half) * 100,
                     (p + half) * 100, t.calcs);
}

// Needs run.analytic to be set. The hit frequency and win distribution are borrowed from the run's
// other parts, so this text changes with what else was computed.
std::string AnalyticText(const PayoutRun& run) {
  const AnalyticFigures& a = *run.analytic;
  std::string text = fmt::format(
      "Analytic payout (exact, from each reel's symbol and window distributions, {:.3f} s)\n", run.analyticSeconds);
  TextTable rows{
      {"combinations", fmt::format("{:.6g}", a.combinations)},
      {"lines", std::to_string(a.lines)},
      {"payout %", fmt::format("{}", a.PayoutPercent())},
      {"  line pays %", fmt::format("{}", a.linePayoutPercent)},
      {"  scatter pays %", fmt::format("{}", a.scatterPayoutPercent)},
      {"payout as the game credits %", fmt::format("{}", a.CreditedPayoutPercent())},
      {"  scatter pays as credited %", fmt::format("{}", a.creditedScatterPayoutPercent)},
  };
  // Without a standard deviation the note explaining its absence is printed instead, and the
  // volatility row is dropped because the class is derived from that figure.
  if (a.standardDeviation) {
    rows.push_back(
        {"standard deviation (total bets)", fmt::format("{:.4f} (exact, from pairs of lines)", *a.standardDeviation)});
    rows.push_back({"volatility", VolatilityClass(*a.standardDeviation)});
  } else {
    rows.push_back({"standard deviation (total bets)", "not computed: " + a.standardDeviationNote});
  }
  rows.push_back({"free spins per spin", fmt::format("{:.6f}", a.freeSpinsPerSpin)});
  FreeSpinRows(a.PayoutPercent(), a.CreditedPayoutPercent(), a.freeSpinsPerSpin, rows);
  // Hit frequency and the win distribution need every combination's outcome: enumerated when the
  // run enumerated, sampled by the random test otherwise.
  if (run.exhaustive) {
    // An enumeration takes precedence over a random sample, and gets no interval because nothing
    // was estimated. The distribution row only points to the exhaustive section, which TextReport
    // prints before this one.
    rows.push_back({"hit frequency %", HitFrequencyText(*run.exhaustive, false) + " (enumerated)"});
    rows.push_back({"win distribution", "enumerated: see the exhaustive payout"});
  } else if (run.random) {
    rows.push_back({"hit frequency %", HitFrequencyText(run.random->sample, true)});
    DistributionRows(run.random->sample, rows);
  } else {
    rows.push_back({"hit frequency %", "not computed: --exhaustive enumerates it, --random N estimates it"});
  }
  if (a.coinRangeMayCut) {
    rows.push_back({"note",
                    "a spin can win more than the coin range; the game credits the largest amount, which "
                    "these figures do not cut (they are an upper bound)"});
  }
  text += AlignedTable(rows);
  if (!a.jackpots.empty()) {
    // The bets are stated in the heading because the growth return column is worked out against
    // run.totalBet.
    text += fmt::format("\nJackpots (line bet {}, total bet {} over {} lines)\n", run.lineBet, run.totalBet, a.lines);
    // The first row holds the column titles. AlignedTable treats it like the others, so a long
    // title widens its column.
    TextTable jackpots{{"level", "symbols", "chance per spin", "spins between hits", "growth per spin",
                        "mean hit (coins)", "growth return %"}};
    for (const JackpotFigures& j : a.jackpots) {
      const auto spins = j.SpinsBetweenHits();
      const auto mean = j.MeanHitCoins();
      jackpots.push_back({std::string(EnumName(j.type)), std::to_string(j.symbolsNeeded),
                          j.chancePerSpin ? fmt::format("{:.6g}", *j.chancePerSpin) : "not exact (too many symbols)",
                          spins ? fmt::format("{:.6g}", *spins) : "never", std::to_string(j.growthPerSpin),
                          mean ? fmt::format("{:.6g}", *mean) : "-",
                          fmt::format("{:.6f}", j.GrowthReturnPercent(run.totalBet))});
    }
    text += AlignedTable(jackpots);
  }
  return text;
}

// The open-ended last bucket has null as its "to", and "share" is a fraction of 1. The zero bucket
// is recognisable by "from" and "to" both being 0.
Json DistributionJson(const ComboTally& t) {
  Json distribution = Json::array();
  const std::vector<Bucket> buckets = Buckets();
  for (std::size_t i = 0; i < buckets.size(); ++i) {
    distribution.push_back({{"from", buckets[i].from},
                            {"to", buckets[i].to ? Json(*buckets[i].to) : Json(nullptr)},
                            {"count", t.buckets[i]},
                            {"share", Share(t.buckets[i], t.calcs)}});
  }
  return distribution;
}

// The member pointer picks which figure to read, so one helper serves both fields. A failed
// valuation becomes null, which keeps the key in the object.
Json FreeSpinJson(const Result<FreeSpinValue>& value, double FreeSpinValue::*field) {
  return value ? Json(value.Value().*field) : Json(nullptr);
}

// Needs run.analytic to be set. Figures that could not be computed are written as null where the
// text report prints words.
Json AnalyticJson(const PayoutRun& run) {
  const AnalyticFigures& a = *run.analytic;
  const Result<FreeSpinValue> value = ValueFreeSpins(a.PayoutPercent(), a.freeSpinsPerSpin);
  const Result<FreeSpinValue> credited = ValueFreeSpins(a.CreditedPayoutPercent(), a.freeSpinsPerSpin);
  Json jackpots = Json::array();
  for (const JackpotFigures& j : a.jackpots) {
    const auto spins = j.SpinsBetweenHits();
    const auto mean = j.MeanHitCoins();
    jackpots.push_back({{"level", std::string(EnumName(j.type))},
                        {"symbolsNeeded", j.symbolsNeeded},
                        {"chancePerSpin", j.chancePerSpin ? Json(*j.chancePerSpin) : Json(nullptr)},
                        {"spinsBetweenHits", spins ? Json(*spins) : Json(nullptr)},
                        {"growthPerSpin", j.growthPerSpin},
                        {"meanHitCoins", mean ? Json(*mean) : Json(nullptr)},
                        {"growthReturnPercent", j.GrowthReturnPercent(run.totalBet)}});
  }
  // The jackpots array is moved into this object, so the local variable must not be read
  // afterwards.
  Json out = {
      {"combinations", a.combinations},
      {"lines", a.lines},
      {"payoutPercent", a.PayoutPercent()},
      {"linePayoutPercent", a.linePayoutPercent},
      {"scatterPayoutPercent", a.scatterPayoutPercent},
      {"creditedPayoutPercent", a.CreditedPayoutPercent()},
      {"creditedScatterPayoutPercent", a.creditedScatterPayoutPercent},
      {"standardDeviation", a.standardDeviation ? Json(*a.standardDeviation) : Json(nullptr)},
      {"volatility", a.standardDeviation ? Json(VolatilityClass(*a.standardDeviation)) : Json(nullptr)},
      {"freeSpinsPerSpin", a.freeSpinsPerSpin},
      {"freeSpinsPerPaidSpin", FreeSpinJson(value, &FreeSpinValue::freeSpinsPerPaidSpin)},
      {"payoutWithFreeSpinsPercent", FreeSpinJson(value, &FreeSpinValue::payoutPercent)},
      {"creditedPayoutWithFreeSpinsPercent", FreeSpinJson(credited, &FreeSpinValue::payoutPercent)},
      {"coinRangeMayCut", a.coinRangeMayCut},
      {"lineBet", run.lineBet},
      {"totalBet", run.totalBet},
      {"jackpots", std::move(jackpots)},
      {"seconds", run.analyticSeconds},
  };
  // These two keys exist only when there is something to explain. The error stored is that of the
  // valuation on the full payout; the credited one shows a failure only as null.
  if (!value) out["freeSpinsError"] = value.Error().ToString();
  if (!a.standardDeviation) out["standardDeviationNote"] = a.standardDeviationNote;
  // Same precedence as in AnalyticText. The enumerated distribution is not repeated here, since
  // JsonReport writes it under "exhaustive".
  if (run.exhaustive) {
    out["hitFrequency"] = run.exhaustive->HitFrequency();
    out["hitFrequencySource"] = "enumerated";
  } else if (run.random) {
    out["hitFrequency"] = run.random->sample.HitFrequency();
    out["hitFrequencySource"] = "random";
    out["winDistribution"] = DistributionJson(run.random->sample);
  } else {
    // Both keys are still written, as null, so a reader finds them whichever parts ran.
    out["hitFrequency"] = nullptr;
    out["hitFrequencySource"] = nullptr;
  }
  return out;
}

std::string RandomText(const RandomTestResult& r) {
  TextTable rows{
      {"spins", std::to_string(r.calcs)},
      {"payout", fmt::format("{}", r.payout)},
      {"sum of bets", fmt::format("{}", r.sumBets)},
      {"wins", std::to_string(r.wins)},
      {"payout %", fmt::format("{}", r.payoutPercent)},
      {"rounds", std::to_string(r.rounds)},
      {"95 % confidence interval",
       r.rounds > 1 ? fmt::format("{:.4f} .. {:.4f} (over whole rounds: a paid spin and its free spins)",
                                  r.confidenceLow, r.confidenceHigh)
                    : "not available: one round"},
  };
  return "Random test\n" + AlignedTable(rows);
}

}  // namespace

// Works in two passes, since no cell can be padded before the widest one in its column is known.
// Widths are counted in bytes, so alignment assumes one byte per printed character. An empty table
// gives an empty string.
std::string AlignedTable(const TextTable& table) {
  std::vector<std::size_t> widths;
  for (const auto& row : table) {
    // Rows may differ in length; the list of widths grows to the longest row seen so far.
    if (row.size() > widths.size()) widths.resize(row.size(), 0);
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  }
  std::string text;
  for (const auto& row : table) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      line += row[c];
      // The last cell of a row gets no padding, which avoids trailing spaces. In a column whose
      // widest cell has 4 characters, a cell of 2 is followed by 4 - 2 + 2 = 4 spaces.
      if (c + 1 < row.size()) line += std::string(widths[c] - row[c].size() + 2, ' ');
    }
    text += line + "\n";
  }
  return text;
}

// Parts appear in a fixed order and absent ones leave no heading. The exhaustive section has to
// stay ahead of the analytic one, which may refer the reader to it.
std::string TextReport(const PayoutRun& run) {
  std::string text;
  if (run.probabilities) text += "Symbol probabilities\n" + AlignedTable(*run.probabilities) + "\n";
  if (run.payTable) {
    text += "Pay table\n" + AlignedTable(run.payTable->table);
    text += fmt::format("sum (without free spins) % = {}\nsum (with free spins) % = {}\n\n", run.payTable->sumPayOut,
                        run.payTable->sumPayoutFreeSpins);
  }
  if (run.exhaustive) text += ExhaustiveText(run) + "\n";
  if (run.analytic) text += AnalyticText(run) + "\n";
  if (run.random) text += RandomText(*run.random);
  return text;
}

// A part that did not run has no key at all, unlike a figure missing within a part, which is null.
// A run with no parts gives an empty object.
Json JsonReport(const PayoutRun& run) {
  Json out = Json::object();
  if (run.probabilities) {
    Json reels = Json::array();
    // Row 0 and column 0 are skipped as headings. The numbers are parsed back from the table's
    // text, so they carry only the digits printed there, and std::stod throws if a cell does not
    // start with a number.
    for (std::size_t r = 1; r < run.probabilities->size(); ++r) {
      Json icons = Json::array();
      for (std::size_t c = 1; c < (*run.probabilities)[r].size(); ++c)
        icons.push_back(std::stod((*run.probabilities)[r][c]));
      reels.push_back(std::move(icons));
    }
    out["probabilities"] = std::move(reels);
  }
  if (run.payTable) {
    Json rows = Json::array();
    const TextTable& table = run.payTable->table;
    for (std::size_t r = 1; r < table.size(); ++r) {
      const auto& row = table[r];
      Json names = Json::array();
      // The last two cells are the pay and the share, and the names lie between them and the
      // skipped first cell: in a row of 8 cells the names are 1 to 5, the pay is 6 and the share
      // is 7. Writing c + 2 < size avoids the unsigned wrap that size - 2 would cause on a very
      // short row.
      for (std::size_t c = 1; c + 2 < row.size(); ++c) names.push_back(row[c]);
      rows.push_back(
          {{"names", std::move(names)}, {"pay", std::stoi(row[row.size() - 2])}, {"share", std::stod(row.back())}});
    }
    out["payTable"] = std::move(rows);
    out["sumPayOut"] = run.payTable->sumPayOut;
    out["sumPayoutFreeSpins"] = run.payTable->sumPayoutFreeSpins;
  }
  if (run.exhaustive) {
    const ComboTally& t = *run.exhaustive;
    // Valued before the object is built because three of its fields read from these two results; a
    // failure turns those fields into null without an error key.
    const Result<FreeSpinValue> value = ValueFreeSpins(t.PayoutPercent(), t.FreeSpinsPerSpin());
    const Result<FreeSpinValue> credited = ValueFreeSpins(t.CreditedPayoutPercent(), t.FreeSpinsPerSpin());
    out["exhaustive"] = {
        {"calcs", t.calcs},
        {"wins", t.wins},
        {"payoutPercent", t.PayoutPercent()},
        {"linePayoutPercent", t.LinePayoutPercent()},
        {"scatterPayoutPercent", t.ScatterPayoutPercent()},
        {"creditedPayoutPercent", t.CreditedPayoutPercent()},
        {"creditedScatterPayoutPercent", t.CreditedScatterPayoutPercent()},
        {"hitFrequency", t.HitFrequency()},
        {"standardDeviation", t.StandardDeviation()},
        {"volatility", VolatilityClass(t.StandardDeviation())},
        {"maxWin", t.MaxWinTotalBets()},
        {"winDistribution", DistributionJson(t)},
        {"freeSpinsPerSpin", t.FreeSpinsPerSpin()},
        {"freeSpinsPerPaidSpin", FreeSpinJson(value, &FreeSpinValue::freeSpinsPerPaidSpin)},
        {"payoutWithFreeSpinsPercent", FreeSpinJson(value, &FreeSpinValue::payoutPercent)},
        {"creditedPayoutWithFreeSpinsPercent", FreeSpinJson(credited, &FreeSpinValue::payoutPercent)},
        {"method", run.exhaustiveMethod},
        {"threads", run.threads},
        {"seconds", run.exhaustiveSeconds},
    };
  }
  if (run.analytic) out["analytic"] = AnalyticJson(run);
  if (run.random) {
    const RandomTestResult& r = *run.random;
    // "confidence95" is a pair of low and high, or null when there is only one round, matching the
    // condition in RandomText.
    out["random"] = {{"calcs", r.calcs},
                     {"payout", r.payout},
                     {"sumBets", r.sumBets},
                     {"wins", r.wins},
                     {"payoutPercent", r.payoutPercent},
                     {"rounds", r.rounds},
                     {"confidence95", r.rounds > 1 ? Json{r.confidenceLow, r.confidenceHigh} : Json(nullptr)}};
  }
  return out;
}

#include "PayoutOutput.h"

#include <algorithm>

#include <fmt/format.h>

#include "slot/payout/PayoutFigures.h"

using namespace Zelto;

namespace {

struct Bucket {
  std::int32_t from;
  std::optional<std::int32_t> to;  // none: open-ended
};

// The win buckets in total bets: "0" for the spins that return nothing, then [from, to).
std::vector<Bucket> Buckets() {
  std::vector<Bucket> buckets{{0, 0}, {0, ComboTally::kBucketBounds[0]}};
  for (std::size_t i = 1; i < ComboTally::kBucketBounds.size(); ++i) {
    buckets.push_back({ComboTally::kBucketBounds[i - 1], ComboTally::kBucketBounds[i]});
  }
  buckets.push_back({ComboTally::kBucketBounds.back(), std::nullopt});
  return buckets;
}

std::string BucketName(const Bucket& bucket) {
  if (bucket.to && *bucket.to == 0) return "0";
  if (!bucket.to) return fmt::format(">= {}", bucket.from);
  return bucket.from == 0 ? fmt::format("(0, {})", *bucket.to) : fmt::format("[{}, {})", bucket.from, *bucket.to);
}

double Share(std::int64_t part, std::int64_t whole) {
  return whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole);
}

std::string ExhaustiveText(const PayoutRun& run) {
  const ComboTally& t = *run.exhaustive;
  std::string text = fmt::format("Exhaustive payout ({}, {} thread{}, {:.3f} s)\n", run.exhaustiveMethod, run.threads,
                                 run.threads == 1 ? "" : "s", run.exhaustiveSeconds);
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
  if (const auto value = ValueFreeSpins(t.PayoutPercent(), t.FreeSpinsPerSpin())) {
    rows.push_back({"free spins per paid spin (all rounds)", fmt::format("{:.6f}", value->freeSpinsPerPaidSpin)});
    rows.push_back({"payout with free spins %", fmt::format("{}", value->payoutPercent)});
  } else {
    rows.push_back({"payout with free spins %", "unbounded (a spin awards 1 free spin or more on average)"});
  }
  if (const auto credited = ValueFreeSpins(t.CreditedPayoutPercent(), t.FreeSpinsPerSpin())) {
    rows.push_back({"payout with free spins as credited %", fmt::format("{}", credited->payoutPercent)});
  } else {
    rows.push_back({"payout with free spins as credited %", "unbounded"});
  }
  const std::vector<Bucket> buckets = Buckets();
  for (std::size_t i = 0; i < buckets.size(); ++i) {
    rows.push_back({"win " + BucketName(buckets[i]) + " total bets",
                    fmt::format("{} ({:.4f} %)", t.buckets[i], Share(t.buckets[i], t.calcs) * 100)});
  }
  return text + AlignedTable(rows);
}

std::string RandomText(const RandomTestResult& r) {
  TextTable rows{
      {"spins", std::to_string(r.calcs)},
      {"payout", fmt::format("{}", r.payout)},
      {"sum of bets", fmt::format("{}", r.sumBets)},
      {"wins", std::to_string(r.wins)},
      {"payout %", fmt::format("{}", r.payoutPercent)},
      {"95 % confidence interval", fmt::format("{:.4f} .. {:.4f}", r.confidenceLow, r.confidenceHigh)},
  };
  return "Random test\n" + AlignedTable(rows);
}

}  // namespace

std::string AlignedTable(const TextTable& table) {
  std::vector<std::size_t> widths;
  for (const auto& row : table) {
    if (row.size() > widths.size()) widths.resize(row.size(), 0);
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  }
  std::string text;
  for (const auto& row : table) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      line += row[c];
      if (c + 1 < row.size()) line += std::string(widths[c] - row[c].size() + 2, ' ');
    }
    text += line + "\n";
  }
  return text;
}

std::string TextReport(const PayoutRun& run) {
  std::string text;
  if (run.probabilities) text += "Symbol probabilities\n" + AlignedTable(*run.probabilities) + "\n";
  if (run.payTable) {
    text += "Pay table\n" + AlignedTable(run.payTable->table);
    text += fmt::format("sum (without free spins) % = {}\nsum (with free spins) % = {}\n\n", run.payTable->sumPayOut,
                        run.payTable->sumPayoutFreeSpins);
  }
  if (run.exhaustive) text += ExhaustiveText(run) + "\n";
  if (run.random) text += RandomText(*run.random);
  return text;
}

Json JsonReport(const PayoutRun& run) {
  Json out = Json::object();
  if (run.probabilities) {
    Json reels = Json::array();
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
    Json distribution = Json::array();
    const std::vector<Bucket> buckets = Buckets();
    for (std::size_t i = 0; i < buckets.size(); ++i) {
      distribution.push_back({{"from", buckets[i].from},
                              {"to", buckets[i].to ? Json(*buckets[i].to) : Json(nullptr)},
                              {"count", t.buckets[i]},
                              {"share", Share(t.buckets[i], t.calcs)}});
    }
    const auto value = ValueFreeSpins(t.PayoutPercent(), t.FreeSpinsPerSpin());
    const auto credited = ValueFreeSpins(t.CreditedPayoutPercent(), t.FreeSpinsPerSpin());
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
        {"winDistribution", std::move(distribution)},
        {"freeSpinsPerSpin", t.FreeSpinsPerSpin()},
        {"freeSpinsPerPaidSpin", value ? Json(value->freeSpinsPerPaidSpin) : Json(nullptr)},
        {"payoutWithFreeSpinsPercent", value ? Json(value->payoutPercent) : Json(nullptr)},
        {"creditedPayoutWithFreeSpinsPercent", credited ? Json(credited->payoutPercent) : Json(nullptr)},
        {"method", run.exhaustiveMethod},
        {"threads", run.threads},
        {"seconds", run.exhaustiveSeconds},
    };
  }
  if (run.random) {
    const RandomTestResult& r = *run.random;
    out["random"] = {{"calcs", r.calcs},
                     {"payout", r.payout},
                     {"sumBets", r.sumBets},
                     {"wins", r.wins},
                     {"payoutPercent", r.payoutPercent},
                     {"confidence95", {r.confidenceLow, r.confidenceHigh}}};
  }
  return out;
}

#include "slot/payout/AnalyticPayout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <unordered_map>

#include <fmt/format.h>

#include "slot/payout/PayoutMachine.h"
#include "slot/payout/WinCalc.h"
#include "slot/wallet/JackpotBank.h"
#include "slot/win/LineEvaluator.h"

namespace Zelto {

std::optional<double> JackpotFigures::SpinsBetweenHits() const {
  if (!chancePerSpin || *chancePerSpin <= 0) return std::nullopt;
  return 1.0 / *chancePerSpin;
}

double JackpotFigures::GrowthReturnPercent(double totalBet) const {
  return totalBet > 0 ? static_cast<double>(growthPerSpin) / totalBet * 100.0 : 0.0;
}

std::optional<double> JackpotFigures::MeanHitCoins() const {
  const std::optional<double> spins = SpinsBetweenHits();
  if (!spins) return std::nullopt;
  return *spins * static_cast<double>(growthPerSpin);
}

namespace {

constexpr std::int32_t kAnalyticDeadNode = -1;

// The row a line pays once every reel is known.
struct AnalyticLeaf {
  bool win = false;
  std::int32_t pay = 0;
  std::int32_t freeSpins = 0;
  std::int32_t payMult = 1;  // the calculator's multiplier (0 counted as 1)
};

// The full pay table as a decision graph over the reels, the same for every line: a node of
// level i is the set of rows that still match after the first i reels' symbols, so a line's
// outcome follows from walking one symbol per reel. Symbols no row of a node names lead to one
// shared child, which keeps the graph as small as the table's distinct prefixes.
class AnalyticRowGraph {
public:
  explicit AnalyticRowGraph(const PayoutMachine& machine) {
    const auto reels = static_cast<std::size_t>(machine.ReelsCount());
    const std::int32_t icons = machine.IconsCount();
    base_ = icons + 1;
    const std::vector<std::shared_ptr<PayLine>>& table = machine.payTableFull;
    std::vector<std::int32_t> root;
    for (std::size_t r = 0; r < table.size(); ++r) {
      const std::shared_ptr<PayLine>& row = table[r];
      // A row not sized to the reels, or naming an id no strip holds, matches no window.
      if (!row || row->line.size() < reels) continue;
      bool possible = true;
      for (std::size_t reel = 0; reel < reels; ++reel) possible = possible && row->line[reel] < icons;
      if (possible) root.push_back(static_cast<std::int32_t>(r));
    }
    std::vector<std::vector<std::int32_t>> level{std::move(root)};
    std::vector<std::vector<std::int32_t>> named(static_cast<std::size_t>(icons));
    for (std::size_t reel = 0; reel < reels; ++reel) {
      std::map<std::vector<std::int32_t>, std::int32_t> ids;
      std::vector<std::vector<std::int32_t>> nextLevel;
      const auto intern = [&](std::vector<std::int32_t> rows) {
        if (rows.empty()) return kAnalyticDeadNode;
        const auto found = ids.find(rows);
        if (found != ids.end()) return found->second;
        const auto id = static_cast<std::int32_t>(nextLevel.size());
        ids.emplace(rows, id);
        nextLevel.push_back(std::move(rows));
        return id;
      };
      std::vector<std::int32_t>& next = next_.emplace_back(level.size() * static_cast<std::size_t>(base_), 0);
      std::vector<std::int32_t> any, merged;
      for (std::size_t node = 0; node < level.size(); ++node) {
        any.clear();
        for (std::int32_t r : level[node]) {
          const std::int32_t id = table[static_cast<std::size_t>(r)]->line[reel];
          if (id < 0) {
            any.push_back(r);
          } else {
            named[static_cast<std::size_t>(id)].push_back(r);
          }
        }
        const std::int32_t anyNode = intern(any);
        std::int32_t* children = next.data() + node * static_cast<std::size_t>(base_);
        for (std::int32_t symbol = 0; symbol < icons; ++symbol) {
          std::vector<std::int32_t>& rows = named[static_cast<std::size_t>(symbol)];
          if (rows.empty()) {
            children[symbol] = anyNode;
            continue;
          }
          merged.clear();
          std::merge(any.begin(), any.end(), rows.begin(), rows.end(), std::back_inserter(merged));
          children[symbol] = intern(merged);
          rows.clear();
        }
        children[icons] = anyNode;  // no position on this reel: only rows that accept any symbol
      }
      level = std::move(nextLevel);
      counts_.push_back(level.size());
    }
    for (const std::vector<std::int32_t>& rows : level) {
      AnalyticLeaf leaf;
      for (std::int32_t r : rows) {
        const PayLine& row = *table[static_cast<std::size_t>(r)];
        if (!leaf.win || ReplacesLineWin(leaf.pay, leaf.freeSpins, row.pay, row.freeSpins))
          leaf = {true, row.pay, row.freeSpins, CalcMultiplier(row.payMult)};
      }
      leaves_.push_back(leaf);
    }
  }

  std::int32_t Base() const { return base_; }
  std::int32_t Empty() const { return base_ - 1; }
  // The node after reel `reel` shows `symbol` (Empty() where the line has no position).
  std::int32_t Next(std::size_t reel, std::int32_t node, std::int32_t symbol) const {
    return next_[reel]
                [static_cast<std::size_t>(node) * static_cast<std::size_t>(base_) + static_cast<std::size_t>(symbol)];
  }
  // Nodes after `reels` reels (1 for the root before any).
  std::size_t Nodes(std::size_t reels) const { return reels == 0 ? 1 : counts_[reels - 1]; }
  const AnalyticLeaf& Leaf(std::int32_t node) const { return leaves_[static_cast<std::size_t>(node)]; }

private:
  std::int32_t base_ = 1;
  std::vector<std::vector<std::int32_t>> next_;
  std::vector<std::size_t> counts_;
  std::vector<AnalyticLeaf> leaves_;
};

// One way a reel can stop, as a line (or a pair of lines) sees it: the symbols under its
// positions, the scatters the reel shows and the share of stops that look like this.
struct ReelSight {
  std::int32_t first = 0;
  std::int32_t second = 0;
  std::int32_t scatters = 0;
  double weight = 0;
};

class AnalyticEvaluation {
public:
  AnalyticEvaluation(const PayoutMachine& machine, const AnalyticLimits& limits)
      : machine_(machine), limits_(limits), graph_(machine), reels_(static_cast<std::size_t>(machine.ReelsCount())) {
    for (std::size_t reel = 0; reel < reels_; ++reel) windowRows_ += machine.Rows(static_cast<std::int32_t>(reel));
    scatterTable_ = ScatterOutcomesByCount(machine.config, windowRows_);
    for (const ScatterOutcomeCalc& outcome : scatterTable_) {
      trackScatters_ = trackScatters_ || outcome.paid;
      pairsNeedScatters_ = pairsNeedScatters_ || outcome.payMult != 1;
    }
    counts_ = trackScatters_ ? static_cast<std::size_t>(windowRows_) + 1 : 1;
  }

  Result<AnalyticFigures> Run() {
    AnalyticFigures figures;
    figures.lines = machine_.LinesCount();
    figures.combinations = 1;
    for (std::size_t reel = 0; reel < reels_; ++reel)
      figures.combinations *= static_cast<double>(machine_.Strip(static_cast<std::int32_t>(reel)).size());
    const auto lines = static_cast<double>(figures.lines);

    const std::vector<double> scatterCounts = ScatterCountDistribution();
    double scatterPay = 0, scatterPaySquares = 0, scatterFreeSpins = 0;
    std::int64_t maxScatterMult = 1;
    for (std::size_t count = 0; count < scatterCounts.size(); ++count) {
      const ScatterOutcomeCalc& outcome = scatterTable_[count];
      scatterPay += scatterCounts[count] * outcome.pay;
      scatterPaySquares += scatterCounts[count] * static_cast<double>(outcome.pay) * outcome.pay;
      scatterFreeSpins += scatterCounts[count] * outcome.freeSpins;
      if (scatterCounts[count] > 0) maxScatterMult = std::max<std::int64_t>(maxScatterMult, outcome.payMult);
    }

    double linePay = 0, linePaySquares = 0, linePayTimesScatter = 0, lineFreeSpins = 0;
    double maxLinePays = 0;
    for (std::size_t line = 0; line < machine_.lineRows.size(); ++line) {
      const SingleLine sums = EvaluateLine(line);
      if (sums.multiplied) {
        return Error(fmt::format(
            "a pay row with a pay multiplier wins on line {} of {}: the multiplier applies to every line's pay, "
            "which ties the lines together, so the figures need the enumeration (--exhaustive)",
            line + 1, figures.lines));
      }
      linePay += sums.pay;
      linePaySquares += sums.paySquares;
      linePayTimesScatter += sums.payTimesScatter;
      lineFreeSpins += sums.freeSpins;
      maxLinePays += static_cast<double>(sums.maxPay);
    }
    figures.linePayoutPercent = linePay / lines * 100.0;
    figures.scatterPayoutPercent = scatterPay * 100.0;
    figures.creditedScatterPayoutPercent = scatterPay / lines * 100.0;
    figures.freeSpinsPerSpin = lineFreeSpins + scatterFreeSpins;
    figures.coinRangeMayCut = maxLinePays * static_cast<double>(maxScatterMult) >
                              static_cast<double>(std::numeric_limits<std::int32_t>::max());

    if (const std::optional<double> cross = PairSum()) {
      // Y = P + N s per combination (ComboTally): E[Y^2] over the pairs of lines and the scatter.
      const double squares =
          linePaySquares + 2 * *cross + 2 * lines * linePayTimesScatter + lines * lines * scatterPaySquares;
      const double mean = figures.PayoutPercent() / 100.0;
      figures.standardDeviation = std::sqrt(std::max(0.0, squares / (lines * lines) - mean * mean));
    } else {
      figures.standardDeviationNote =
          fmt::format("the {} pairs of lines take more than {} steps", pairsCount(), limits_.pairSteps);
    }
    figures.jackpots = Jackpots();
    return figures;
  }

private:
  struct SingleLine {
    double pay = 0;              // E[a m]
    double paySquares = 0;       // E[(a m)^2]
    double payTimesScatter = 0;  // E[a m s]
    double freeSpins = 0;
    std::int64_t maxPay = 0;
    bool multiplied = false;
  };

  std::size_t pairsCount() const { return machine_.lineRows.size() * (machine_.lineRows.size() - 1) / 2; }

  std::int32_t Symbol(std::size_t reel, std::size_t stop, std::int32_t row) const {
    if (row == VirtualWindow::kNoPosition) return graph_.Empty();
    const std::int32_t rows = machine_.Rows(static_cast<std::int32_t>(reel));
    return machine_.reelTriples[reel][stop].ordering[static_cast<std::size_t>(rows - 1 - row)];
  }

  std::int32_t Scatters(std::size_t reel, std::size_t stop) const {
    const std::vector<std::int32_t>& ordering = machine_.reelTriples[reel][stop].ordering;
    const std::int32_t rows = machine_.Rows(static_cast<std::int32_t>(reel));
    std::int32_t count = 0;
    for (std::int32_t k = 0; k < rows; ++k)
      count += ordering[static_cast<std::size_t>(k)] == machine_.config.scatter_id;
    return count;
  }

  // The ways reel `reel` stops as seen through rows `first` and `second` (the same row for one
  // line), with the scatters only when they are tracked, merged by what is seen.
  const std::vector<ReelSight>& Sights(std::size_t reel, std::int32_t first, std::int32_t second, bool scatters) {
    const auto key = std::make_tuple(reel, first, second, scatters);
    const auto found = sights_.find(key);
    if (found != sights_.end()) return found->second;
    const std::size_t stops = machine_.reelTriples[reel].size();
    const auto base = static_cast<std::int64_t>(graph_.Base());
    const std::int64_t countBase = windowRows_ + 1;
    std::vector<std::int64_t> keys;
    keys.reserve(stops);
    for (std::size_t stop = 0; stop < stops; ++stop) {
      const std::int64_t c = scatters ? Scatters(reel, stop) : 0;
      keys.push_back((Symbol(reel, stop, first) * base + Symbol(reel, stop, second)) * countBase + c);
    }
    std::sort(keys.begin(), keys.end());
    std::vector<ReelSight> sights;
    for (std::size_t i = 0; i < keys.size();) {
      std::size_t j = i;
      while (j < keys.size() && keys[j] == keys[i]) ++j;
      const std::int64_t k = keys[i];
      sights.push_back({static_cast<std::int32_t>(k / countBase / base),
                        static_cast<std::int32_t>(k / countBase % base), static_cast<std::int32_t>(k % countBase),
                        static_cast<double>(j - i) / static_cast<double>(stops)});
      i = j;
    }
    return sights_.emplace(key, std::move(sights)).first->second;
  }

  std::vector<double> ScatterCountDistribution() const {
    std::vector<double> distribution(static_cast<std::size_t>(windowRows_) + 1, 0.0);
    distribution[0] = 1;
    std::int32_t reached = 0;
    for (std::size_t reel = 0; reel < reels_; ++reel) {
      const std::size_t stops = machine_.reelTriples[reel].size();
      const std::int32_t rows = machine_.Rows(static_cast<std::int32_t>(reel));
      std::vector<double> column(static_cast<std::size_t>(rows) + 1, 0.0);
      for (std::size_t stop = 0; stop < stops; ++stop) column[static_cast<std::size_t>(Scatters(reel, stop))] += 1;
      for (double& share : column) share /= static_cast<double>(stops);
      std::vector<double> next(distribution.size(), 0.0);
      for (std::int32_t before = 0; before <= reached; ++before) {
        for (std::int32_t here = 0; here <= rows; ++here)
          next[static_cast<std::size_t>(before + here)] +=
              distribution[static_cast<std::size_t>(before)] * column[static_cast<std::size_t>(here)];
      }
      distribution = std::move(next);
      reached += rows;
    }
    return distribution;
  }

  SingleLine EvaluateLine(std::size_t line) {
    const std::vector<std::int32_t>& rows = machine_.lineRows[line];
    const bool singleLine = machine_.lineRows.size() == 1;
    std::vector<double> current(counts_, 0.0);
    current[0] = 1;
    for (std::size_t reel = 0; reel < reels_; ++reel) {
      const std::vector<ReelSight>& sights = Sights(reel, rows[reel], rows[reel], trackScatters_);
      std::vector<double> next(graph_.Nodes(reel + 1) * counts_, 0.0);
      for (std::size_t node = 0; node < graph_.Nodes(reel); ++node) {
        const double* from = current.data() + node * counts_;
        for (const ReelSight& sight : sights) {
          const std::int32_t child = graph_.Next(reel, static_cast<std::int32_t>(node), sight.first);
          if (child == kAnalyticDeadNode) continue;
          double* to =
              next.data() + static_cast<std::size_t>(child) * counts_ + static_cast<std::size_t>(sight.scatters);
          const std::size_t span = counts_ - static_cast<std::size_t>(sight.scatters);
          for (std::size_t c = 0; c < span; ++c) to[c] += from[c] * sight.weight;
        }
      }
      current = std::move(next);
    }
    SingleLine sums;
    for (std::size_t node = 0; node < graph_.Nodes(reels_); ++node) {
      const AnalyticLeaf& leaf = graph_.Leaf(static_cast<std::int32_t>(node));
      if (!leaf.win) continue;
      const double pay = static_cast<double>(leaf.pay) * (singleLine ? leaf.payMult : 1);
      for (std::size_t c = 0; c < counts_; ++c) {
        const double chance = current[node * counts_ + c];
        if (chance <= 0) continue;
        const ScatterOutcomeCalc& scatter = scatterTable_[trackScatters_ ? c : 0];
        const double multiplied = pay * scatter.payMult;
        sums.pay += chance * multiplied;
        sums.paySquares += chance * multiplied * multiplied;
        sums.payTimesScatter += chance * multiplied * scatter.pay;
        sums.freeSpins += chance * leaf.freeSpins;
        sums.maxPay = std::max<std::int64_t>(sums.maxPay, static_cast<std::int64_t>(leaf.pay) * leaf.payMult);
        sums.multiplied = sums.multiplied || (!singleLine && leaf.payMult != 1);
      }
    }
    return sums;
  }

  // Sum over the pairs of different lines of E[a_l a_k m^2]; none past the step limit.
  std::optional<double> PairSum() {
    const std::size_t lines = machine_.lineRows.size();
    const std::size_t counts = pairsNeedScatters_ ? counts_ : 1;
    std::uint64_t steps = 0;
    double total = 0;
    std::unordered_map<std::uint64_t, std::size_t> index;
    std::vector<std::uint64_t> keys, nextKeys;
    std::vector<double> chances, nextChances;
    for (std::size_t l = 0; l < lines; ++l) {
      for (std::size_t k = l + 1; k < lines; ++k) {
        keys.assign(1, 0);
        chances.assign(1, 1.0);
        for (std::size_t reel = 0; reel < reels_; ++reel) {
          const std::vector<ReelSight>& sights =
              Sights(reel, machine_.lineRows[l][reel], machine_.lineRows[k][reel], pairsNeedScatters_);
          const auto nodes = static_cast<std::uint64_t>(graph_.Nodes(reel + 1));
          const auto previousNodes = static_cast<std::uint64_t>(graph_.Nodes(reel));
          index.clear();
          nextKeys.clear();
          nextChances.clear();
          steps += keys.size() * sights.size();
          if (steps > limits_.pairSteps) return std::nullopt;
          for (std::size_t s = 0; s < keys.size(); ++s) {
            const std::uint64_t c = keys[s] % counts;
            const auto first = static_cast<std::int32_t>(keys[s] / counts / previousNodes);
            const auto second = static_cast<std::int32_t>(keys[s] / counts % previousNodes);
            for (const ReelSight& sight : sights) {
              const std::int32_t a = graph_.Next(reel, first, sight.first);
              if (a == kAnalyticDeadNode) continue;
              const std::int32_t b = graph_.Next(reel, second, sight.second);
              if (b == kAnalyticDeadNode) continue;
              const std::uint64_t key =
                  (static_cast<std::uint64_t>(a) * nodes + static_cast<std::uint64_t>(b)) * counts + c +
                  static_cast<std::uint64_t>(sight.scatters);
              const auto [at, inserted] = index.try_emplace(key, nextKeys.size());
              if (inserted) {
                nextKeys.push_back(key);
                nextChances.push_back(0);
              }
              nextChances[at->second] += chances[s] * sight.weight;
            }
          }
          std::swap(keys, nextKeys);
          std::swap(chances, nextChances);
        }
        const auto nodes = static_cast<std::uint64_t>(graph_.Nodes(reels_));
        for (std::size_t s = 0; s < keys.size(); ++s) {
          const AnalyticLeaf& a = graph_.Leaf(static_cast<std::int32_t>(keys[s] / counts / nodes));
          const AnalyticLeaf& b = graph_.Leaf(static_cast<std::int32_t>(keys[s] / counts % nodes));
          if (!a.win || !b.win) continue;
          const double mult = scatterTable_[pairsNeedScatters_ ? keys[s] % counts : 0].payMult;
          total += chances[s] * static_cast<double>(a.pay) * static_cast<double>(b.pay) * mult * mult;
        }
      }
    }
    return total;
  }

  // The chance that some symbol (or the jackpot symbol) fills at least `needed` positions;
  // none past the step limit.
  std::optional<double> AtLeast(std::int32_t needed) const {
    const std::int32_t icons = machine_.IconsCount();
    const std::int32_t fixed = machine_.config.jp_symbol_id;
    std::vector<std::int32_t> candidates;
    for (std::int32_t symbol = 0; symbol < icons; ++symbol) {
      if (fixed != -1 && symbol != fixed) continue;
      std::int32_t most = 0;
      for (std::size_t reel = 0; reel < reels_; ++reel) {
        std::int32_t reelMost = 0;
        for (std::size_t stop = 0; stop < machine_.reelTriples[reel].size(); ++stop)
          reelMost = std::max(reelMost, ColumnCount(reel, stop, symbol));
        most += reelMost;
      }
      if (most >= needed) candidates.push_back(symbol);
    }
    // Inclusion and exclusion over the sets of symbols that fill the count together; a window
    // holds at most windowRows / needed of them.
    const std::size_t largest =
        std::min<std::size_t>(candidates.size(), static_cast<std::size_t>(windowRows_ / needed));
    std::uint64_t steps = 0;
    double chance = 0;
    std::vector<std::int32_t> chosen;
    bool exceeded = false;
    const std::function<void(std::size_t)> extend = [&](std::size_t from) {
      for (std::size_t i = from; i < candidates.size() && !exceeded; ++i) {
        chosen.push_back(candidates[i]);
        const std::optional<double> all = AllAtLeast(chosen, needed, steps);
        if (!all) {
          exceeded = true;
        } else if (*all > 0) {
          chance += (chosen.size() % 2 == 1 ? 1 : -1) * *all;
          if (chosen.size() < largest) extend(i + 1);
        }
        chosen.pop_back();
      }
    };
    extend(0);
    if (exceeded) return std::nullopt;
    return std::clamp(chance, 0.0, 1.0);
  }

  std::int32_t ColumnCount(std::size_t reel, std::size_t stop, std::int32_t symbol) const {
    const std::vector<std::int32_t>& ordering = machine_.reelTriples[reel][stop].ordering;
    const std::int32_t rows = machine_.Rows(static_cast<std::int32_t>(reel));
    std::int32_t count = 0;
    for (std::int32_t k = 0; k < rows; ++k) count += ordering[static_cast<std::size_t>(k)] == symbol;
    return count;
  }

  // The chance that every symbol of `symbols` fills at least `needed` positions: counts capped
  // at `needed`, one digit per symbol.
  std::optional<double> AllAtLeast(const std::vector<std::int32_t>& symbols, std::int32_t needed,
                                   std::uint64_t& steps) const {
    const auto digit = static_cast<std::uint64_t>(needed) + 1;
    std::unordered_map<std::uint64_t, double> states{{0, 1.0}}, next;
    std::vector<std::uint64_t> columns;
    for (std::size_t reel = 0; reel < reels_; ++reel) {
      const std::size_t stops = machine_.reelTriples[reel].size();
      std::map<std::vector<std::int32_t>, double> sights;
      std::vector<std::int32_t> counts(symbols.size());
      for (std::size_t stop = 0; stop < stops; ++stop) {
        for (std::size_t s = 0; s < symbols.size(); ++s) counts[s] = ColumnCount(reel, stop, symbols[s]);
        sights[counts] += 1.0 / static_cast<double>(stops);
      }
      steps += stops + states.size() * sights.size();
      if (steps > limits_.jackpotSteps) return std::nullopt;
      next.clear();
      for (const auto& [state, chance] : states) {
        for (const auto& [column, share] : sights) {
          std::uint64_t key = 0, rest = state, scale = 1;
          for (std::size_t s = 0; s < symbols.size(); ++s, rest /= digit, scale *= digit) {
            const std::uint64_t count =
                std::min<std::uint64_t>(rest % digit + static_cast<std::uint64_t>(column[s]), digit - 1);
            key += count * scale;
          }
          next[key] += chance * share;
        }
      }
      std::swap(states, next);
    }
    std::uint64_t full = 0;
    for (std::size_t s = 0, scale = 1; s < symbols.size(); ++s, scale *= digit) full += (digit - 1) * scale;
    const auto found = states.find(full);
    return found == states.end() ? 0.0 : found->second;
  }

  std::vector<JackpotFigures> Jackpots() const {
    const MachineConfig& config = machine_.config;
    struct Level {
      JackPotType type;
      bool used;
      std::int32_t needed;
      std::int32_t start;
    };
    // Highest first: a spin pays the highest level its count reaches.
    const std::vector<Level> levels{
        {JackPotType::Mega, config.useMegaJacPot, config.megaJackPotCount, config.player.megaStart},
        {JackPotType::Maxi, config.useMaxiJacPot, config.maxiJackPotCount, config.player.maxiStart},
        {JackPotType::Mini, config.useMiniJacPot, config.miniJackPotCount, config.player.miniStart},
    };
    std::map<std::int32_t, std::optional<double>> atLeast;
    const auto chanceOf = [&](std::int32_t needed) -> std::optional<double> {
      const auto found = atLeast.find(needed);
      if (found != atLeast.end()) return found->second;
      return atLeast[needed] = AtLeast(needed);
    };
    std::vector<JackpotFigures> figures;
    std::optional<std::int32_t> higher;  // the fewest symbols a higher level in use needs
    for (const Level& level : levels) {
      if (!level.used || level.needed <= 0) continue;
      JackpotFigures jackpot;
      jackpot.type = level.type;
      jackpot.symbolsNeeded = level.needed;
      jackpot.startValue = level.start;
      jackpot.growthPerSpin = JackpotBank::GrowthPerSpin(config, level.start);
      const std::optional<double> reached = chanceOf(level.needed);
      const std::optional<double> taken =
          higher ? chanceOf(std::max(level.needed, *higher)) : std::optional<double>(0.0);
      if (reached && taken) jackpot.chancePerSpin = std::max(0.0, *reached - *taken);
      higher = higher ? std::min(*higher, level.needed) : level.needed;
      figures.insert(figures.begin(), jackpot);
    }
    return figures;
  }

  const PayoutMachine& machine_;
  AnalyticLimits limits_;
  AnalyticRowGraph graph_;
  std::size_t reels_;
  std::int32_t windowRows_ = 0;
  std::vector<ScatterOutcomeCalc> scatterTable_;  // by scatter count in the window
  bool trackScatters_ = false;                    // some scatter count pays: lines follow the count
  bool pairsNeedScatters_ = false;                // some scatter count multiplies the line pays
  std::size_t counts_ = 1;                        // scatter counts a line follows
  std::map<std::tuple<std::size_t, std::int32_t, std::int32_t, bool>, std::vector<ReelSight>> sights_;
};

}  // namespace

Result<AnalyticFigures> AnalyticPayout(const PayoutMachine& machine, const AnalyticLimits& limits) {
  AnalyticEvaluation evaluation(machine, limits);
  return evaluation.Run();
}

Result<AnalyticFigures> AnalyticPayout(const MachineConfig& config, const AnalyticLimits& limits) {
  SLOTS_TRY(const std::unique_ptr<PayoutMachine> machine, PayoutMachine::Create(config));
  return AnalyticPayout(*machine, limits);
}

}  // namespace Zelto

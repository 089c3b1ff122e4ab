#include "slot/payout/AnalyticPayout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <unordered_map>

#include <fmt/format.h>

#include "slot/config/JackpotGrowth.h"
#include "slot/payout/PayoutMachine.h"
#include "slot/payout/WinCalc.h"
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
    Merge(reels);
    // Which nodes still lead to a paying row, from the leaves back; and, per node, the symbols
    // that lead elsewhere than the shared child.
    paying_.resize(reels + 1);
    for (const AnalyticLeaf& leaf : leaves_) paying_[reels].push_back(leaf.win && leaf.pay != 0);
    named_.resize(reels);
    namedStart_.resize(reels);
    for (std::size_t reel = reels; reel > 0; --reel) {
      const std::size_t r = reel - 1;
      const std::size_t nodes = Nodes(r);
      paying_[r].assign(nodes, false);
      namedStart_[r].assign(nodes + 1, 0);
      for (std::size_t node = 0; node < nodes; ++node) {
        const std::int32_t shared = Next(r, static_cast<std::int32_t>(node), Empty());
        bool paying = Paying(reel, shared);
        for (std::int32_t symbol = 0; symbol < icons; ++symbol) {
          const std::int32_t child = Next(r, static_cast<std::int32_t>(node), symbol);
          if (child == shared) continue;
          named_[r].push_back(symbol);
          paying = paying || Paying(reel, child);
        }
        namedStart_[r][node + 1] = named_[r].size();
        paying_[r][node] = paying;
      }
    }
  }

  // Nodes that end alike are one: leaves of the same outcome, then, from the last reel back,
  // nodes whose children are the same. Many sets of matching rows pay the same row, so this
  // shrinks the graph the pairs of lines walk to a fraction.
  void Merge(std::size_t reels) {
    std::map<std::tuple<bool, std::int32_t, std::int32_t, std::int32_t>, std::int32_t> outcomes;
    std::vector<std::int32_t> canonical;
    std::vector<AnalyticLeaf> leaves;
    for (const AnalyticLeaf& leaf : leaves_) {
      const auto key = std::make_tuple(leaf.win, leaf.pay, leaf.freeSpins, leaf.payMult);
      const auto [at, inserted] = outcomes.try_emplace(key, static_cast<std::int32_t>(leaves.size()));
      if (inserted) leaves.push_back(leaf);
      canonical.push_back(at->second);
    }
    leaves_ = std::move(leaves);
    const auto base = static_cast<std::size_t>(base_);
    for (std::size_t reel = reels; reel > 0; --reel) {
      std::vector<std::int32_t>& next = next_[reel - 1];
      for (std::int32_t& child : next) {
        if (child != kAnalyticDeadNode) child = canonical[static_cast<std::size_t>(child)];
      }
      const std::size_t nodes = next.size() / base;
      std::map<std::vector<std::int32_t>, std::int32_t> signatures;
      std::vector<std::int32_t> merged, ids(nodes);
      for (std::size_t node = 0; node < nodes; ++node) {
        std::vector<std::int32_t> children(next.begin() + static_cast<std::ptrdiff_t>(node * base),
                                           next.begin() + static_cast<std::ptrdiff_t>((node + 1) * base));
        const auto [at, inserted] =
            signatures.try_emplace(std::move(children), static_cast<std::int32_t>(merged.size() / base));
        if (inserted) merged.insert(merged.end(), at->first.begin(), at->first.end());
        ids[node] = at->second;
      }
      next = std::move(merged);
      if (reel >= 2) counts_[reel - 2] = next.size() / base;
      canonical = std::move(ids);
    }
    counts_[reels - 1] = leaves_.size();
  }

  // Whether the node after `reels` reels can still end on a row that pays coins.
  bool Paying(std::size_t reels, std::int32_t node) const {
    return node != kAnalyticDeadNode && paying_[reels][static_cast<std::size_t>(node)];
  }
  // The symbols of reel `reel` that lead node `node` elsewhere than Next(reel, node, Empty()).
  std::pair<const std::int32_t*, const std::int32_t*> Named(std::size_t reel, std::int32_t node) const {
    const std::int32_t* base = named_[reel].data();
    return {base + namedStart_[reel][static_cast<std::size_t>(node)],
            base + namedStart_[reel][static_cast<std::size_t>(node) + 1]};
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
  std::vector<std::vector<bool>> paying_;             // per level and node
  std::vector<std::vector<std::int32_t>> named_;      // per reel, the nodes' named symbols in a row
  std::vector<std::vector<std::size_t>> namedStart_;  // per reel, where each node's symbols start
};

// One way a reel can stop, as a line (or a pair of lines) sees it: the symbols under its
// positions, the scatters the reel shows and the share of stops that look like this.
struct ReelSight {
  std::int32_t first = 0;
  std::int32_t second = 0;
  std::int32_t scatters = 0;
  double weight = 0;
};

// The states of one reel of the pair evaluation: a key per state and its chance, found through
// a flat index while the key space is small, through a hash table beyond.
class AnalyticPairStates {
public:
  static constexpr std::size_t kFlatKeys = std::size_t{1} << 22;

  void Reset(std::size_t keySpace) {
    if (flat_) {
      for (std::uint64_t key : keys_) slots_[key] = -1;
    }
    keys_.clear();
    chances_.clear();
    index_.clear();
    flat_ = keySpace <= kFlatKeys;
    if (flat_ && slots_.size() < keySpace) slots_.resize(keySpace, -1);
  }
  void Add(std::uint64_t key, double chance) {
    if (flat_) {
      std::int32_t& slot = slots_[key];
      if (slot < 0) {
        slot = static_cast<std::int32_t>(keys_.size());
        keys_.push_back(key);
        chances_.push_back(0);
      }
      chances_[static_cast<std::size_t>(slot)] += chance;
      return;
    }
    const auto [at, inserted] = index_.try_emplace(key, keys_.size());
    if (inserted) {
      keys_.push_back(key);
      chances_.push_back(0);
    }
    chances_[at->second] += chance;
  }
  std::size_t Size() const { return keys_.size(); }
  std::uint64_t Key(std::size_t i) const { return keys_[i]; }
  double Chance(std::size_t i) const { return chances_[i]; }

private:
  bool flat_ = false;
  std::vector<std::uint64_t> keys_;
  std::vector<double> chances_;
  std::vector<std::int32_t> slots_;
  std::unordered_map<std::uint64_t, std::size_t> index_;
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
          next[static_cast<std::size_t>(before) + static_cast<std::size_t>(here)] +=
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

  // Where one state of the pair evaluation goes on one reel: the pair of nodes (a * nodes + b),
  // the scatters the reel adds and the share of the reel's stops.
  struct PairMove {
    std::uint64_t to = 0;
    std::uint64_t layer = 0;
    double share = 0;
  };

  // How two rows of one reel show symbols together, counted over the stops and split by the
  // scatters the reel shows where those matter (layers). Per layer: the count of every pair
  // (v1, v2) that occurs, the counts of each v1 and each v2 alone, and of the layer.
  struct PairJoint {
    std::size_t layers = 1;
    std::size_t base = 1;
    double perStop = 0;
    std::vector<std::int64_t> total, first, second;            // by layer; by layer and symbol
    std::vector<std::size_t> rowStart;                         // by layer and v1, into the pairs
    std::vector<std::pair<std::int32_t, std::int64_t>> pairs;  // (v2, count), by v1
    // The moves of each state (n1, n2) of the reel before, worked out on first use: many pairs
    // of lines pass the same two rows of a reel.
    std::vector<std::int64_t> movesBegin, movesEnd;
    std::vector<PairMove> moves;

    std::int64_t Count(std::size_t layer, std::int32_t v1, std::int32_t v2) const {
      const std::size_t row = layer * base + static_cast<std::size_t>(v1);
      for (std::size_t i = rowStart[row]; i < rowStart[row + 1]; ++i) {
        if (pairs[i].first == v2) return pairs[i].second;
      }
      return 0;
    }
  };

  PairJoint& Joint(std::size_t reel, std::int32_t first, std::int32_t second) {
    const auto key = std::make_tuple(reel, first, second);
    const auto found = joints_.find(key);
    if (found != joints_.end()) return found->second;
    PairJoint joint;
    joint.base = static_cast<std::size_t>(graph_.Base());
    joint.layers =
        pairsNeedScatters_ ? static_cast<std::size_t>(machine_.Rows(static_cast<std::int32_t>(reel))) + 1 : 1;
    const std::size_t stops = machine_.reelTriples[reel].size();
    joint.perStop = 1.0 / static_cast<double>(stops);
    joint.total.assign(joint.layers, 0);
    joint.first.assign(joint.layers * joint.base, 0);
    joint.second.assign(joint.layers * joint.base, 0);
    std::vector<std::uint64_t> keys;
    keys.reserve(stops);
    for (std::size_t stop = 0; stop < stops; ++stop) {
      const auto layer = pairsNeedScatters_ ? static_cast<std::size_t>(Scatters(reel, stop)) : 0;
      const auto v1 = static_cast<std::size_t>(Symbol(reel, stop, first));
      const auto v2 = static_cast<std::size_t>(Symbol(reel, stop, second));
      ++joint.total[layer];
      ++joint.first[layer * joint.base + v1];
      ++joint.second[layer * joint.base + v2];
      keys.push_back((layer * joint.base + v1) * joint.base + v2);
    }
    std::sort(keys.begin(), keys.end());
    joint.rowStart.assign(joint.layers * joint.base + 1, 0);
    for (std::size_t i = 0; i < keys.size();) {
      std::size_t j = i;
      while (j < keys.size() && keys[j] == keys[i]) ++j;
      joint.pairs.emplace_back(static_cast<std::int32_t>(keys[i] % joint.base), static_cast<std::int64_t>(j - i));
      ++joint.rowStart[keys[i] / joint.base + 1];
      i = j;
    }
    for (std::size_t row = 0; row < joint.layers * joint.base; ++row) joint.rowStart[row + 1] += joint.rowStart[row];
    return joints_.emplace(key, std::move(joint)).first->second;
  }

  // Sum over the pairs of different lines of E[a_l a_k m^2]; none past the step limit. A state
  // is the two lines' nodes (and the scatters so far where they multiply). Pairs that pass the
  // same rows on the first reels share their states that far, so the pairs are walked as a tree
  // of those rows: each reel's step is taken once per distinct prefix.
  std::optional<double> PairSum() {
    const std::size_t lines = machine_.lineRows.size();
    pairCounts_ = pairsNeedScatters_ ? counts_ : 1;
    pairSteps_ = 0;
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    pairs.reserve(lines * (lines - 1) / 2);
    for (std::size_t l = 0; l < lines; ++l) {
      for (std::size_t k = l + 1; k < lines; ++k) pairs.emplace_back(l, k);
    }
    pairLevels_.assign(reels_ + 1, {});
    pairLevels_[0].Reset(pairCounts_);
    pairLevels_[0].Add(0, 1.0);
    double total = 0;
    if (!WalkPairs(0, pairs.begin(), pairs.end(), total)) return std::nullopt;
    return total;
  }

  using PairIterator = std::vector<std::pair<std::size_t, std::size_t>>::iterator;

  bool WalkPairs(std::size_t reel, PairIterator begin, PairIterator end, double& total) {
    const AnalyticPairStates& states = pairLevels_[reel];
    if (reel == reels_) {
      const auto nodes = static_cast<std::uint64_t>(graph_.Nodes(reels_));
      double sum = 0;
      for (std::size_t s = 0; s < states.Size(); ++s) {
        const std::uint64_t key = states.Key(s);
        const AnalyticLeaf& a = graph_.Leaf(static_cast<std::int32_t>(key / pairCounts_ / nodes));
        const AnalyticLeaf& b = graph_.Leaf(static_cast<std::int32_t>(key / pairCounts_ % nodes));
        const double mult = scatterTable_[pairsNeedScatters_ ? key % pairCounts_ : 0].payMult;
        sum += states.Chance(s) * static_cast<double>(a.pay) * static_cast<double>(b.pay) * mult * mult;
      }
      total += sum * static_cast<double>(end - begin);
      return true;
    }
    const auto rowsOf = [this, reel](const std::pair<std::size_t, std::size_t>& pair) {
      return std::make_pair(machine_.lineRows[pair.first][reel], machine_.lineRows[pair.second][reel]);
    };
    std::sort(begin, end, [&](const auto& x, const auto& y) { return rowsOf(x) < rowsOf(y); });
    for (PairIterator group = begin; group != end;) {
      const auto rows = rowsOf(*group);
      PairIterator groupEnd = group;
      while (groupEnd != end && rowsOf(*groupEnd) == rows) ++groupEnd;
      if (states.Size() > 0) {
        StepPairs(reel, Joint(reel, rows.first, rows.second), states, pairLevels_[reel + 1]);
        if (pairSteps_ > limits_.pairSteps) return false;
        if (!WalkPairs(reel + 1, group, groupEnd, total)) return false;
      }
      group = groupEnd;
    }
    return true;
  }

  // One reel of the pair evaluation, with each state's moves taken from the joint's cache.
  void StepPairs(std::size_t reel, PairJoint& joint, const AnalyticPairStates& states, AnalyticPairStates& next) {
    const std::size_t counts = pairCounts_;
    const auto previousNodes = static_cast<std::uint64_t>(graph_.Nodes(reel));
    const auto nodes = static_cast<std::uint64_t>(graph_.Nodes(reel + 1));
    next.Reset(nodes * nodes * counts);
    const bool cached = previousNodes * previousNodes <= kCachedPairStates;
    if (cached && joint.movesBegin.empty()) {
      joint.movesBegin.assign(previousNodes * previousNodes, -1);
      joint.movesEnd.assign(previousNodes * previousNodes, -1);
    }
    for (std::size_t s = 0; s < states.Size(); ++s) {
      const std::uint64_t key = states.Key(s);
      const std::uint64_t c = key % counts;
      const std::uint64_t pair = key / counts;
      const PairMove* begin = nullptr;
      const PairMove* end = nullptr;
      if (cached) {
        if (joint.movesBegin[pair] < 0) {
          joint.movesBegin[pair] = static_cast<std::int64_t>(joint.moves.size());
          Moves(reel, joint, pair, joint.moves);
          joint.movesEnd[pair] = static_cast<std::int64_t>(joint.moves.size());
        }
        begin = joint.moves.data() + joint.movesBegin[pair];
        end = joint.moves.data() + joint.movesEnd[pair];
      } else {
        scratchMoves_.clear();
        Moves(reel, joint, pair, scratchMoves_);
        begin = scratchMoves_.data();
        end = begin + scratchMoves_.size();
      }
      const double chance = states.Chance(s);
      for (const PairMove* move = begin; move != end; ++move)
        next.Add(move->to * counts + c + move->layer, chance * move->share);
      pairSteps_ += 1 + static_cast<std::uint64_t>(end - begin);
    }
  }

  // The moves of the state `pair` (n1 * nodes + n2) on one reel: a node sends every symbol no
  // row of it names to one shared child, so a reel's symbols fall into a few classes per state,
  // whose shares follow from the counts of the pairs, of each symbol and of all.
  void Moves(std::size_t reel, const PairJoint& joint, std::uint64_t pair, std::vector<PairMove>& moves) {
    const auto previousNodes = static_cast<std::uint64_t>(graph_.Nodes(reel));
    const auto nodes = static_cast<std::uint64_t>(graph_.Nodes(reel + 1));
    const auto n1 = static_cast<std::int32_t>(pair / previousNodes);
    const auto n2 = static_cast<std::int32_t>(pair % previousNodes);
    const auto [named1, named1End] = graph_.Named(reel, n1);
    const auto [named2, named2End] = graph_.Named(reel, n2);
    const std::int32_t shared1 = graph_.Next(reel, n1, graph_.Empty());
    const std::int32_t shared2 = graph_.Next(reel, n2, graph_.Empty());
    const auto add = [&](std::int32_t a, std::int32_t b, std::size_t layer, std::int64_t count) {
      if (count == 0 || !graph_.Paying(reel + 1, a) || !graph_.Paying(reel + 1, b)) return;
      moves.push_back({static_cast<std::uint64_t>(a) * nodes + static_cast<std::uint64_t>(b), layer,
                       joint.perStop * static_cast<double>(count)});
    };
    for (std::size_t layer = 0; layer < joint.layers; ++layer) {
      if (joint.total[layer] == 0) continue;
      const std::int64_t* first = joint.first.data() + layer * joint.base;
      const std::int64_t* second = joint.second.data() + layer * joint.base;
      std::int64_t rest = joint.total[layer];  // neither symbol named
      for (const std::int32_t* v1 = named1; v1 != named1End; ++v1) rest -= first[*v1];
      for (const std::int32_t* v2 = named2; v2 != named2End; ++v2) rest -= second[*v2];
      for (const std::int32_t* v1 = named1; v1 != named1End; ++v1) {
        const std::int32_t a = graph_.Next(reel, n1, *v1);
        std::int64_t alone = first[*v1];  // v1 named, the second symbol not
        for (const std::int32_t* v2 = named2; v2 != named2End; ++v2) {
          const std::int64_t both = joint.Count(layer, *v1, *v2);
          alone -= both;
          rest += both;
          add(a, graph_.Next(reel, n2, *v2), layer, both);
        }
        add(a, shared2, layer, alone);
      }
      for (const std::int32_t* v2 = named2; v2 != named2End; ++v2) {
        std::int64_t alone = second[*v2];
        for (const std::int32_t* v1 = named1; v1 != named1End; ++v1) alone -= joint.Count(layer, *v1, *v2);
        add(shared1, graph_.Next(reel, n2, *v2), layer, alone);
      }
      add(shared1, shared2, layer, rest);
    }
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
    // The capped counts are the digits of one 64-bit key.
    double keys = 1;
    for (std::size_t s = 0; s < symbols.size(); ++s) keys *= static_cast<double>(digit);
    if (keys > 9e18) return std::nullopt;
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
      jackpot.growthPerSpin = JackpotGrowthPerSpin(config, level.start);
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
  std::map<std::tuple<std::size_t, std::int32_t, std::int32_t>, PairJoint> joints_;
  std::vector<AnalyticPairStates> pairLevels_;  // the pair states after each reel of the walk
  std::size_t pairCounts_ = 1;                  // scatter counts a pair state follows
  std::uint64_t pairSteps_ = 0;
  std::vector<PairMove> scratchMoves_;
  // States per reel whose moves a joint keeps (pairs of nodes of the reel before).
  static constexpr std::uint64_t kCachedPairStates = std::uint64_t{1} << 20;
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

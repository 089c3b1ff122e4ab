#pragma once

#include <optional>
#include <string>

#include "platform/json/Json.h"
#include "slot/payout/AnalyticPayout.h"
#include "slot/payout/ComboTally.h"
#include "slot/payout/PayTableReport.h"
#include "slot/payout/PayoutMachine.h"

// What one run of the tool computed; the parts that did not run stay empty.
struct PayoutRun {
  std::optional<Zelto::TextTable> probabilities;
  std::optional<Zelto::PayTableReport> payTable;
  std::optional<Zelto::ComboTally> exhaustive;
  std::string exhaustiveMethod;  // "table" or "plain"
  unsigned threads = 0;
  double exhaustiveSeconds = 0;
  std::optional<Zelto::AnalyticFigures> analytic;
  double analyticSeconds = 0;
  std::optional<Zelto::RandomTestResult> random;
  double lineBet = 1;   // coins per line for the jackpots' return
  double totalBet = 1;  // lineBet x lines
};

// Columns padded to their widest cell, two spaces apart.
std::string AlignedTable(const Zelto::TextTable& table);
std::string TextReport(const PayoutRun& run);
Json JsonReport(const PayoutRun& run);

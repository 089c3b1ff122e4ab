#pragma once

#include <string>
#include <vector>

#include "slot/config/PayLine.h"
#include "slot/config/SlotIcon.h"

namespace Zelto {

class PayoutMachine;

using TextTable = std::vector<std::vector<std::string>>;

// The pay-table report with the machine's payout in percent, without free spins and with each
// free spin valued at one average paid spin.
struct PayTableReport {
  TextTable table;
  float sumPayOut = 0;
  float sumPayoutFreeSpins = 0;
};

// Writes the values' text forms into row `rowNumber` from column `beginColumn`; values past
// the last column, and rows outside the table, are ignored.
void SetRow(TextTable& table, const std::vector<std::string>& row, int beginColumn, int rowNumber);
void SetRow(TextTable& table, const std::vector<float>& row, int beginColumn, int rowNumber);

// One name per icon (its picture's name, or its index without one), "any" first with addAny;
// empty for a machine without icons.
std::vector<std::string> GetIconNames(const PayoutMachine& machine, bool addAny);
// "reel / icon" and the icon names, then one row per reel of its symbol probabilities.
TextTable CreatePropabilityTable(const PayoutMachine& machine);
// Rebuilds the full pay table in place and reports every row's payout share.
PayTableReport CreatePayTable(PayoutMachine& machine);

// The chance that a line shows this row: the product over the reels of the named symbols'
// probabilities, any symbol counting 1; 0 for a row not sized to the reels.
float GetProbability(const PayLine& row, const PayoutMachine& machine);
// GetProbability x 100 x pay.
float GetPayOutProb(const PayLine& row, const PayoutMachine& machine);
// "any" for any symbol, else the icon's picture name, "failed" without one.
std::vector<std::string> Names(const PayLine& row, const std::vector<SlotIcon>& icons);
// The names joined with ";".
std::string ToString(const PayLine& row, const std::vector<SlotIcon>& sprites);

}  // namespace Zelto

/*
 * Checks the small records of the slot: how PayLine is built and copied, what Triple and the win
 * records store, and how enum values and their names convert. Each test builds its own objects,
 * and no state passes between them.
 */
#include <gtest/gtest.h>

#include "slot/config/PayLine.h"
#include "slot/config/SlotEnums.h"
#include "slot/config/SlotRecords.h"

namespace Zelto {
namespace {

// An unset row is filled with -1, five entries long unless a length is given.
TEST(PayLine, Constructors) {
  const PayLine byDefault;
  EXPECT_EQ(byDefault.line, std::vector<std::int32_t>(5, -1));
  EXPECT_EQ(byDefault.payMult, 1);
  EXPECT_EQ(byDefault.freeSpinsMult, 1);
  EXPECT_EQ(PayLine(3).line, std::vector<std::int32_t>(3, -1));

  std::vector<std::int32_t> symbols{1, 1, 1};
  // Noted before the move, because moving a vector hands over its buffer: the same address
  // afterwards proves that no copy was made.
  const auto* storage = symbols.data();
  const PayLine given(std::move(symbols), 25, 2);
  EXPECT_EQ(given.line.data(), storage);  // the array itself, not a copy
  EXPECT_EQ(given.pay, 25);
  EXPECT_EQ(given.freeSpins, 2);
  EXPECT_EQ(given.payMult, 1);
}

TEST(PayLine, RowCopyKeepsPaysButNotTheMultiplierOfFreeSpinsNorTheFlags) {
  PayLine source({2, 2, -1}, 40, 3);
  source.payMult = 3;
  source.freeSpinsMult = 2;
  source.useWildInFirstPosition = true;
  source.showEvent = true;
  int fired = 0;
  source.LineEvent.Add([&fired] { ++fired; });

  PayLine copy = PayLine::Copy(source);
  EXPECT_EQ(copy.line, source.line);
  EXPECT_NE(copy.line.data(), source.line.data());
  EXPECT_EQ(copy.pay, 40);
  EXPECT_EQ(copy.freeSpins, 3);
  EXPECT_EQ(copy.payMult, 3);
  EXPECT_EQ(copy.freeSpinsMult, 1);
  EXPECT_FALSE(copy.useWildInFirstPosition);
  EXPECT_FALSE(copy.showEvent);
  // Raising the copy's event runs the handler added to the source, so handlers travel with the
  // copy.
  copy.LineEvent.Raise();
  EXPECT_EQ(fired, 1);
  copy.line[0] = 7;
  EXPECT_EQ(source.line[0], 2);

  // An empty row is not copied at all: the result is a default PayLine, with pay 0 in place of the
  // source's 9.
  PayLine empty({}, 9, 9);
  const PayLine fromEmpty = PayLine::Copy(empty);
  EXPECT_EQ(fromEmpty.line, std::vector<std::int32_t>(5, -1));
  EXPECT_EQ(fromEmpty.pay, 0);
}

TEST(SlotRecords, TripleCopiesItsOrderingAndWinRecordsKeepTheirFields) {
  std::vector<std::int32_t> ordering{4, 5, 6};
  const Triple triple(ordering, 39);
  ordering[0] = 0;
  EXPECT_EQ(triple.ordering, (std::vector<std::int32_t>{4, 5, 6}));
  EXPECT_EQ(triple.number, 39);

  // The four numbers differ, so two swapped constructor arguments would show.
  const WinData win({}, 3, 50, 2, 4, SlotEvent{});
  EXPECT_EQ(win.FreeSpins(), 3);
  EXPECT_EQ(win.Pay(), 50);
  EXPECT_EQ(win.PayMult(), 2);
  EXPECT_EQ(win.FreeSpinsMult(), 4);
  const WinDataCalc calc(3, 1, 20, 2);
  EXPECT_EQ(calc.Symbols(), 3);
  EXPECT_EQ(calc.FreeSpins(), 1);
  EXPECT_EQ(calc.Pay(), 20);
  EXPECT_EQ(calc.PayMult(), 2);
}

// Lookup by name gives nothing for an unknown or wrongly cased name, and a value outside the enum
// has the empty string as its name.
TEST(SlotEnums, ValueNamesRoundTripInValueOrder) {
  EXPECT_EQ(EnumName(JackPotType::Mega), "Mega");
  EXPECT_EQ(static_cast<int>(*EnumFromName<JackPotType>("Maxi")), 2);
  EXPECT_EQ(EnumFromName<WinLineFlashing>("None"), WinLineFlashing::None);
  EXPECT_EQ(EnumFromName<WinShowType>("LightFlashing"), WinShowType::LightFlashing);
  EXPECT_EQ(EnumFromName<RNGType>("MersenneTwister"), RNGType::MersenneTwister);
  EXPECT_EQ(EnumFromName<SpinTypes>("Auto"), SpinTypes::Auto);
  EXPECT_EQ(EnumFromName<JackPotIncType>("percent"), std::nullopt);  // case-sensitive
  EXPECT_EQ(EnumName(static_cast<JackPotType>(9)), "");
}

}  // namespace
}  // namespace Zelto

/*
 * Drives one wallet component through its setters, adders and bet methods, and compares both the
 * value read back and the exact list of change events with what is expected. A journal subscribed
 * to the wallet collects the events; Take returns them and empties the list, so each expectation
 * covers only what was raised since the previous Take. Tests that reuse the fixture's wallet
 * therefore set it up, call Take to drop the setup events, and only then make the call under test.
 * The tables for the integer setters and for level progress load a separate scene per case
 * instead.
 */
#include <climits>
#include <cmath>
#include <limits>

#include "WalletFixture.h"

using Zelto::SlotPlayer;
using Lines = std::vector<std::string>;

namespace {

// A fresh wallet with the defaults of a new component and nothing saved:
// 500 coins, 0 free spins, line bet 1, 0 lines, 1 auto spin, level 0, progress 0, jackpots 10/20/1000.
class SlotPlayerSetterTest : public WalletTest {
protected:
  // The journal is attached after LoadScene has returned, so events raised while the wallet starts
  // are not in it.
  void SetUp() override {
    WalletTest::SetUp();
    wallet_ = &LoadScene("Slot_3X5");
    journal_ = std::make_unique<WalletJournal>(*wallet_);
  }

  // Not owned: the wallet lives in the scene of engine_, which TearDown destroys.
  SlotPlayer* wallet_ = nullptr;
  std::unique_ptr<WalletJournal> journal_;
};

// One call on a fresh wallet. The two member pointers let a single loop cover every counter, and
// events is the complete list expected, so an empty one means the call must stay silent.
struct IntCase {
  const char* name;
  void (SlotPlayer::*change)(int);
  int (SlotPlayer::*read)() const;
  int input;
  int expected;
  Lines events;
};

}  // namespace

// Values are clamped before they are compared with the old ones, so a call whose clamped result
// equals the current value raises nothing: free spins set to -1 become 0, which they already were.
TEST_F(SlotPlayerSetterTest, SettersAndAddersClampAndAnnounceOnlyChanges) {
  // The adders must saturate rather than overflow: 500 + INT_MAX coins stays at INT_MAX, and a
  // line bet of 1 + INT_MAX ends at its maximum of 20. Each line bet change also announces
  // totalbet=0, because a fresh wallet has no lines selected and 20 x 0 is 0.
  const IntCase cases[] = {
      {"coins below 0", &SlotPlayer::SetCoinsCount, &SlotPlayer::Coins, -5, 0, {"coins=0"}},
      {"coins unchanged", &SlotPlayer::SetCoinsCount, &SlotPlayer::Coins, 500, 500, {}},
      {"coins", &SlotPlayer::SetCoinsCount, &SlotPlayer::Coins, 700, 700, {"coins=700"}},
      {"coins added", &SlotPlayer::AddCoins, &SlotPlayer::Coins, 25, 525, {"coins=525"}},
      {"coins taken below 0", &SlotPlayer::AddCoins, &SlotPlayer::Coins, -600, 0, {"coins=0"}},
      {"coins added past the largest number",
       &SlotPlayer::AddCoins,
       &SlotPlayer::Coins,
       INT_MAX,
       INT_MAX,
       {"coins=2147483647"}},
      {"free spins below 0", &SlotPlayer::SetFreeSpinsCount, &SlotPlayer::FreeSpins, -1, 0, {}},
      {"free spins", &SlotPlayer::SetFreeSpinsCount, &SlotPlayer::FreeSpins, 3, 3, {"freespins=3"}},
      {"free spins added", &SlotPlayer::AddFreeSpins, &SlotPlayer::FreeSpins, 2, 2, {"freespins=2"}},
      {"line bet below 1", &SlotPlayer::SetLineBet, &SlotPlayer::LineBet, 0, 1, {}},
      {"line bet above the maximum",
       &SlotPlayer::SetLineBet,
       &SlotPlayer::LineBet,
       25,
       20,
       {"linebet=20", "totalbet=0"}},
      {"line bet added", &SlotPlayer::AddLineBet, &SlotPlayer::LineBet, 4, 5, {"linebet=5", "totalbet=0"}},
      {"line bet added past the largest number",
       &SlotPlayer::AddLineBet,
       &SlotPlayer::LineBet,
       INT_MAX,
       20,
       {"linebet=20", "totalbet=0"}},
      {"auto spins below 1", &SlotPlayer::SetAutoSpinsCount, &SlotPlayer::AutoSpinCount, 0, 1, {}},
      {"auto spins above the maximum",
       &SlotPlayer::SetAutoSpinsCount,
       &SlotPlayer::AutoSpinCount,
       150,
       100,
       {"autospins=100"}},
      {"auto spins taken below 1", &SlotPlayer::AddAutoSpins, &SlotPlayer::AutoSpinCount, -5, 1, {}},
      {"mini jackpot below 0", &SlotPlayer::SetMiniJackPotCount, &SlotPlayer::MiniJackPot, -3, 0, {"mini=0"}},
      {"mini jackpot added", &SlotPlayer::AddMiniJackPot, &SlotPlayer::MiniJackPot, 5, 15, {"mini=15"}},
      {"maxi jackpot unchanged", &SlotPlayer::SetMaxiJackPotCount, &SlotPlayer::MaxiJackPot, 20, 20, {}},
      {"maxi jackpot taken below 0", &SlotPlayer::AddMaxiJackPot, &SlotPlayer::MaxiJackPot, -21, 0, {"maxi=0"}},
      {"mega jackpot", &SlotPlayer::SetMegaJackPotCount, &SlotPlayer::MegaJackPot, 5000, 5000, {"mega=5000"}},
      {"mega jackpot added", &SlotPlayer::AddMegaJackPot, &SlotPlayer::MegaJackPot, 1, 1001, {"mega=1001"}},
  };
  for (const IntCase& c : cases) {
    // The case name is also the scene name below, and a name may be registered only once per
    // engine, so the names in the table must differ.
    SCOPED_TRACE(c.name);
    SlotPlayer& wallet = LoadScene(c.name);  // a fresh wallet for every case
    // The fixture's journal_ listens to the wallet from SetUp, so this wallet needs a journal of
    // its own.
    WalletJournal journal(wallet);
    (wallet.*c.change)(c.input);
    EXPECT_EQ((wallet.*c.read)(), c.expected);
    EXPECT_EQ(journal.Take(), c.events);
  }
}

// The total bet is line bet times selected lines: 4 x 25 = 100, and 20 x 25 = 500 at the maximum
// bet. The event of the changed factor comes before that of the total.
TEST_F(SlotPlayerSetterTest, LineBetAndSelectedLinesAnnounceTheTotalBet) {
  wallet_->SetSelectedLinesCount(25);
  EXPECT_EQ(journal_->Take(), (Lines{"lines=25", "totalbet=25"}));
  wallet_->SetSelectedLinesCount(25);  // raised again although nothing changed
  EXPECT_EQ(journal_->Take(), (Lines{"lines=25", "totalbet=25"}));
  wallet_->SetLineBet(4);
  EXPECT_EQ(journal_->Take(), (Lines{"linebet=4", "totalbet=100"}));
  EXPECT_EQ(wallet_->TotalBet(), 100);
  wallet_->SetMaxLineBet();
  EXPECT_EQ(journal_->Take(), (Lines{"linebet=20", "totalbet=500"}));
  EXPECT_TRUE(wallet_->AnyLineSelected());
}

// The four cases run one after another on the same wallet, so each sets coins, line bet and lines
// itself.
TEST_F(SlotPlayerSetterTest, ABetIsTakenOnlyWhenTheCoinsCoverIt) {
  struct Case {
    int coins, lineBet, lines;
    bool taken;
    int coinsAfter;
  };
  // 5 x 25 costs 125: 120 coins are refused and left untouched, while exactly 125 are accepted and
  // leave 0. 2 x 20 takes 40 from 300. With no lines the bet costs 0, so it succeeds even without
  // coins.
  for (const Case& c :
       {Case{120, 5, 25, false, 120}, Case{125, 5, 25, true, 0}, Case{300, 2, 20, true, 260}, Case{0, 1, 0, true, 0}}) {
    SCOPED_TRACE(testing::Message() << c.coins << " coins, bet " << c.lineBet << " x " << c.lines);
    wallet_->SetCoinsCount(c.coins);
    wallet_->SetLineBet(c.lineBet);
    wallet_->SetSelectedLinesCount(c.lines);
    // Asked before ApplyBet, which changes the coins the answer depends on.
    EXPECT_EQ(wallet_->HasMoneyForBet(), c.taken);
    journal_->Take();
    EXPECT_EQ(wallet_->ApplyBet(), c.taken);
    EXPECT_EQ(wallet_->Coins(), c.coinsAfter);
    // A refused bet and a bet of 0 both leave the coins as they were, so neither raises an event.
    EXPECT_EQ(journal_->Take(), c.coinsAfter != c.coins ? Lines{"coins=" + std::to_string(c.coinsAfter)} : Lines{});
  }
}

// A refused call must neither go below 0 nor raise an event. The journal is read once at the end,
// so the last refusal would show up there as a fourth entry.
TEST_F(SlotPlayerSetterTest, AFreeSpinIsTakenOnlyWhenThereIsOne) {
  EXPECT_FALSE(wallet_->ApllyFreeSpin());
  EXPECT_EQ(journal_->Take(), Lines{});
  wallet_->AddFreeSpins(2);
  EXPECT_TRUE(wallet_->ApllyFreeSpin());
  EXPECT_TRUE(wallet_->HasFreeSpin());
  EXPECT_TRUE(wallet_->ApllyFreeSpin());
  EXPECT_FALSE(wallet_->ApllyFreeSpin());
  EXPECT_EQ(journal_->Take(), (Lines{"freespins=2", "freespins=1", "freespins=0"}));
}

// The level event carries the new level, the reward and the useLevelRevard flag as 1 or 0. The
// reward is 3000 per level gained, so 3 to 5 gives 6000; it is still reported when the flag is
// off. A loss reports 0, and a product too large for an int stops at INT_MAX.
TEST_F(SlotPlayerSetterTest, ALevelGainOfNPaysNRewardsAndALossPaysNothing) {
  struct Case {
    const char* name;
    bool useLevelRevard;
    int from;
    int to;
    Lines events;
  };
  const Case cases[] = {
      {"one level", true, 3, 4, {"level=4,3000,1"}},
      {"two levels", true, 3, 5, {"level=5,6000,1"}},
      {"seven levels", true, 0, 7, {"level=7,21000,1"}},
      {"a loss", true, 3, 2, {"level=2,0,1"}},
      {"below 0", true, 3, -1, {"level=0,0,1"}},
      {"unchanged", true, 3, 3, {}},
      {"rewards off", false, 3, 5, {"level=5,6000,0"}},
      {"a reward past the largest number", true, 0, INT_MAX, {"level=2147483647,2147483647,1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wallet_->useLevelRevard = c.useLevelRevard;
    wallet_->SetLevel(c.from);
    // Drops the event of moving to the start level, which differs from case to case.
    journal_->Take();
    wallet_->SetLevel(c.to);
    EXPECT_EQ(wallet_->Level(), std::max(c.to, 0));
    EXPECT_EQ(journal_->Take(), c.events);
  }
  // AddLevel must pay like SetLevel for the same gain of two levels.
  wallet_->SetLevel(3);
  journal_->Take();
  wallet_->AddLevel(2);
  EXPECT_EQ(journal_->Take(), Lines{"level=5,6000,1"});
}

// Progress beyond whole hundreds is dropped, not carried over: 250 gives two levels and leaves 0,
// not 50. The level event comes first, and progress=0 follows only if the stored progress was not
// 0 already, which is why the cases starting from 0 list the level alone.
TEST_F(SlotPlayerSetterTest, ProgressOfAHundredOrMoreTurnsIntoWholeLevelsAndLeavesZero) {
  struct Case {
    const char* name;
    float start;
    float added;
    int levelAfter;
    float progressAfter;
    Lines events;  // after the start value was set
  };
  const Case cases[] = {
      {"just reaching 100", 99.5f, 0.5f, 1, 0.0f, {"level=1,3000,1", "progress=0"}},
      {"40 + 260", 40.0f, 260.0f, 3, 0.0f, {"level=3,9000,1", "progress=0"}},
      {"250 from 0", 0.0f, 250.0f, 2, 0.0f, {"level=2,6000,1"}},
      {"below 100", 40.0f, 59.5f, 0, 99.5f, {"progress=99.5"}},
      {"below 0", 40.0f, -50.0f, 0, 0.0f, {"progress=0"}},
      {"not a number", 40.0f, std::numeric_limits<float>::quiet_NaN(), 0, 0.0f, {"progress=0"}},
      {"beyond every level",
       0.0f,
       std::numeric_limits<float>::infinity(),
       INT_MAX,
       0.0f,
       {"level=2147483647,2147483647,1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlotPlayer& wallet = LoadScene(c.name);
    // Set before the journal exists, so the event of the start value is not recorded.
    wallet.SetLevelProgress(c.start);
    WalletJournal journal(wallet);
    wallet.AddLevelProgress(c.added);
    EXPECT_EQ(wallet.Level(), c.levelAfter);
    // Exact comparison works because 99.5 and 0 are exactly representable as floats. A stored NaN
    // would compare unequal even to itself, so the NaN case passes only if it was replaced by 0.
    EXPECT_EQ(wallet.LevelProgress(), c.progressAfter);
    EXPECT_EQ(journal.Take(), c.events);
  }
}

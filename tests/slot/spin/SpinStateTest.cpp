// Every path through the spin cycle's states, read from the cycle's log, and the state each
// waiting spin is held in until what it waits for is over.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/Debug.h"
#include "slot/spin/SpinRig.h"

namespace Zelto::SpinTest {
namespace {

using S = SpinState;

// StateTrail recognises only the states listed here; one left out would be dropped from the trail
// without a word.
constexpr S kAllStates[] = {S::Idle,           S::ReelsTurning,  S::ReelsStopped,         S::WaitingToPayJackpot,
                            S::JackpotMessage, S::WaitingBigWin, S::WaitingLevelProgress, S::WaitingMiniGame,
                            S::Presenting,     S::Ending};

// The states the cycle enters, in order, from its "Spin N: <state>" log lines.
class StateTrail {
public:
  // Listens to the log from construction to destruction. For a message that starts with \"Spin \",
  // the text after the first \": \" is compared with the name of each known state, and a match is
  // appended; other messages are passed over.
  StateTrail() {
    id_ = Debug::AddLogCallback([this](const std::string& message, const std::string&, LogType) {
      if (!message.starts_with("Spin ")) return;
      const std::size_t colon = message.find(": ");
      if (colon == std::string::npos) return;
      const std::string name = message.substr(colon + 2);
      for (const S state : kAllStates) {
        if (SpinStateName(state) == name) states.push_back(state);
      }
    });
  }
  ~StateTrail() { Debug::RemoveLogCallback(id_); }
  // The callback holds this object's address and the destructor removes it by id, so a copy would
  // remove the same callback a second time.
  StateTrail(const StateTrail&) = delete;
  StateTrail& operator=(const StateTrail&) = delete;

  std::vector<S> states;

private:
  int id_ = 0;
};

std::function<void(SlotController&)> MegaJackpotInUse() {
  return [](SlotController& machine) { machine.useMegaJacPot = true; };
}

// One route through the cycle: build the rig from setup, land on stop, apply before, press spin,
// and expect exactly path. With heldIn set, the test also checks that the spin stays in that state
// until release, or the passing of time, lets it go on. Empty functions are skipped.
struct PathCase {
  const char* name;
  RigSetup setup;
  std::int32_t stop;
  std::function<void(SpinRig&)> before;   // after the rig is made, before the press
  std::optional<S> heldIn;                // the state the spin waits in while `before` holds it
  std::function<void(SpinRig&)> release;  // ends the wait
  std::vector<S> path;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the bytes of the
// struct.
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

RigSetup Three(std::function<void(SlotPlayer&)> wallet = {}) {
  return {.reels = 3, .payTable = ThreeReelTable(), .wallet = std::move(wallet)};
}
// Four reels all showing A: the mega jackpot, and no line pays.
RigSetup FourForTheJackpot() {
  // The only pay row needs four B, so stopping on A wins nothing but the jackpot.
  return {.reels = 4, .payTable = {Row({B, B, B, B}, 2, 0)}, .machine = MegaJackpotInUse()};
}
// FakePopups counts this as an untimed window, so HasNoPopUp stays false until ClosePopup sets the
// count back to 0.
void OpenPopup(SpinRig& rig) { rig.popups->untimedOpen = 1; }
void ClosePopup(SpinRig& rig) { rig.popups->untimedOpen = 0; }
// The jackpot case has no release, so its message has to close by itself; FakePopups does that
// only for messages shown with a time.
void AutoSeriesOfOne(SpinRig& rig) {
  rig.machine->SetAutoPlay(true);
  rig.wallet->SetAutoSpinsCount(1);
}

const std::vector<S> kLosing{S::ReelsTurning, S::ReelsStopped, S::Ending, S::Idle};
// A win passes through the jackpot, level and mini game states even when none of them has anything
// to wait for. Only the big win and the jackpot message add states of their own.
const std::vector<S> kWinning{S::ReelsTurning,
                              S::ReelsStopped,
                              S::WaitingToPayJackpot,
                              S::WaitingLevelProgress,
                              S::WaitingMiniGame,
                              S::Presenting,
                              S::Ending,
                              S::Idle};

std::vector<S> Concat(std::vector<S> a, const std::vector<S>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Some cases expect more than their path shows. Two free spins from one press give the losing path
// twice over. With 2 coins against a total bet of 3 the press is refused and no state is logged at
// all. An empty mega jackpot follows the ordinary winning path, without JackpotMessage.
std::vector<PathCase> Paths() {
  return {
      {"Losing", Three(), kStopLose, {}, {}, {}, kLosing},
      {"LosingDoesNotWaitForPopups", Three(), kStopLose, OpenPopup, {}, {}, kLosing},
      {"FreeSpinsFollowOneAnother",
       Three(),
       kStopLose,
       [](SpinRig& rig) { rig.wallet->SetFreeSpinsCount(2); },
       {},
       {},
       Concat(kLosing, kLosing)},
      {"LineWin", Three(), kStopMiddleB, {}, {}, {}, kWinning},
      {"WinWaitsForAnOpenPopup", Three(), kStopMiddleB, OpenPopup, S::WaitingToPayJackpot, ClosePopup, kWinning},
      {"WinWaitsForTheMiniGame", Three(), kStopMiddleB, [](SpinRig& rig) { rig.stage->miniGame = true; },
       S::WaitingMiniGame, [](SpinRig& rig) { rig.stage->miniGame = false; }, kWinning},
      {"WinWaitsForItsPresentation", Three(), kStopMiddleB,
       [](SpinRig& rig) { rig.presentation->completeAtOnce = false; }, S::Presenting,
       [](SpinRig& rig) { rig.presentation->completions.at(0)(); }, kWinning},
      {"RefusedPressEndsThePresentation", Three(), kStopMiddleB,
       [](SpinRig& rig) { rig.presentation->completeAtOnce = false; }, S::Presenting,
       [](SpinRig& rig) {
         // Without coins the second press cannot start a spin, but it still has to end the show.
         // The path therefore closes with Ending and Idle and no second ReelsTurning follows.
         rig.wallet->SetCoinsCount(0);
         rig.machine->SpinPress();
       },
       kWinning},
      {"BigWin",
       Three([](SlotPlayer& wallet) {
         // Three lines at line bet 10 cost 30, and BBB wins 2 * 3 * 10 = 60, which just reaches
         // minWin. At line bet 1 the same stop wins 6.
         wallet.defLineBet = 10;
         wallet.minWin = 60;
       }),
       kStopMiddleB,
       {},
       {},
       {},
       {S::ReelsTurning, S::ReelsStopped, S::WaitingToPayJackpot, S::WaitingBigWin, S::WaitingLevelProgress,
        S::WaitingMiniGame, S::Presenting, S::Ending, S::Idle}},
      {"Jackpot",
       FourForTheJackpot(),
       kStopAllA,
       AutoSeriesOfOne,
       S::JackpotMessage,
       {},
       {S::ReelsTurning, S::ReelsStopped, S::WaitingToPayJackpot, S::JackpotMessage, S::WaitingLevelProgress,
        S::WaitingMiniGame, S::Presenting, S::Ending, S::Idle}},
      {"EmptyJackpotShowsNoMessage",
       FourForTheJackpot(),
       kStopAllA,
       [](SpinRig& rig) { rig.wallet->SetMegaJackPotCount(0); },
       {},
       {},
       kWinning},
      {"RefusedForWantOfMoney", Three(), kStopLose, [](SpinRig& rig) { rig.wallet->SetCoinsCount(2); }, {}, {}, {}},
  };
}

class SpinPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(SpinPath, GoesThroughItsStatesAndWaitsWhereItShould) {
  const PathCase& c = GetParam();
  SpinRig rig(c.setup);
  rig.LandOn(c.stop);
  if (c.before) c.before(rig);
  // Made after before has run, so the trail starts with the press.
  StateTrail trail;
  rig.machine->SpinPress();
  if (c.heldIn) {
    ASSERT_TRUE(rig.RunUntil([&] { return rig.machine->CurrentSpinState() == *c.heldIn; }));
    // A held spin stays where it is; a second press changes nothing while it holds the machine.
    rig.engine.Step(1.0);
    EXPECT_EQ(rig.machine->CurrentSpinState(), *c.heldIn);
    // Presenting is the one held state in which the machine no longer counts as running, which is
    // why a press can reach it there.
    EXPECT_EQ(rig.machine->SlotsRunned(), *c.heldIn != S::Presenting);
    if (c.release) c.release(rig);
  }
  // Waits until no routine is left, so spins that follow by themselves are in the trail too.
  // RunUntil gives up after 60 seconds of game time, and a stuck spin fails here instead of
  // hanging.
  ASSERT_TRUE(rig.RunUntil([&rig] { return !rig.Running(); }));
  EXPECT_EQ(trail.states, c.path);
  EXPECT_EQ(rig.machine->CurrentSpinState(), S::Idle);
  EXPECT_FALSE(rig.machine->SlotsRunned());
}

INSTANTIATE_TEST_SUITE_P(Cases, SpinPath, ::testing::ValuesIn(Paths()),
                         [](const ::testing::TestParamInfo<PathCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace Zelto::SpinTest

#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "slot/SlotController.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot/support/DrumParts.h"
#include "slot/wallet/SlotPlayer.h"
#include "slot/win/LineEvaluator.h"
#include "support/SymbolTile.h"

namespace Zelto::SpinTest {

constexpr std::int32_t A = 0, B = 1, C = 2, D = 3, E = 4, F = 5;
// Every reel's strip. With the usual layout the base (lowest) row shows strip[stop], the rows
// above strip[stop + 1] and strip[stop + 2].
inline const std::vector<std::int32_t> kStrip{C, B, D, A, A, A, E, D, C, E, F, C};
constexpr std::int32_t kStopMiddleB = 0;  // C B D: the middle row B B B
constexpr std::int32_t kStopAllA = 3;     // A A A on every row
constexpr std::int32_t kStopLose = 6;     // E D C: nothing pays
constexpr std::int32_t kStopMiddleF = 9;  // E F C: the middle row F F F

// Calls the machine makes on its services, one line each, with the game time of each.
struct Journal {
  std::vector<std::string> calls;
  std::vector<double> times;

  void Add(std::string call) {
    calls.push_back(std::move(call));
    times.push_back(Time::timeAsDouble());
  }
  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
  bool Has(const std::string& call) const { return Count(call) > 0; }
  // Game time of the first such call; -1 without one.
  double TimeOf(const std::string& call) const {
    const auto it = std::find(calls.begin(), calls.end(), call);
    return it == calls.end() ? -1.0 : times[static_cast<std::size_t>(it - calls.begin())];
  }
  std::vector<std::string> Take() {
    times.clear();
    return std::exchange(calls, {});
  }
};

// Timed windows close themselves at their time; the others stay until the test closes them.
class FakePopups final : public ISpinPopups {
public:
  explicit FakePopups(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

  bool HasNoPopUp() const override {
    const double now = Time::timeAsDouble();
    return untimedOpen == 0 &&
           std::all_of(closeTimes_.begin(), closeTimes_.end(), [now](double at) { return at <= now; });
  }
  void ShowMessage(const std::string& caption, const std::string& message, float showTime,
                   std::function<void()>) override {
    Open("message:" + caption + "|" + message + "|" + Seconds(showTime), showTime);
  }
  void ShowBigWin(const std::string& caption, const std::string& message, float showTime) override {
    Open("bigwin:" + caption + "|" + message + "|" + Seconds(showTime), showTime);
  }
  void ShowMessageJackpot(float showTime, const std::string& message, JackPotType type,
                          std::function<void()>) override {
    Open("jackpot:" + message + "|" + std::to_string(static_cast<int>(type)) + "|" + Seconds(showTime), showTime);
  }
  void ShowMessageJackpot(const std::string& message, JackPotType type) override {
    Open("jackpot:" + message + "|" + std::to_string(static_cast<int>(type)) + "|untimed", 0.0f);
  }

  int untimedOpen = 0;

private:
  static std::string Seconds(float value) { return std::to_string(static_cast<int>(value * 10.0f)) + "ds"; }
  void Open(std::string call, float showTime) {
    journal_->Add(std::move(call));
    if (showTime > 0) {
      closeTimes_.push_back(Time::timeAsDouble() + showTime);
    } else {
      ++untimedOpen;
    }
  }

  std::shared_ptr<Journal> journal_;
  std::vector<double> closeTimes_;
};

class FakeSounds final : public ISpinSounds {
public:
  explicit FakeSounds(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
  void SoundPlayRotation(float delay) override { journal_->Add("sound:rotation@" + Ds(delay)); }
  void StopLoopClip() override { journal_->Add("sound:stoploop"); }
  void SoundPlayWinCoins(float delay) override { journal_->Add("sound:coins@" + Ds(delay)); }
  void SoundPlayWinFreeSpin(float delay) override { journal_->Add("sound:freespin@" + Ds(delay)); }
  void SoundPlaySlotLoose(float delay) override { journal_->Add("sound:loose@" + Ds(delay)); }
  void StopAllClip(bool stopMusic) override { journal_->Add(std::string("sound:stopall=") + (stopMusic ? "1" : "0")); }
  void PlayCurrentMusic() override { journal_->Add("sound:music"); }

private:
  static std::string Ds(float seconds) { return std::to_string(static_cast<int>(seconds * 10.0f)); }
  std::shared_ptr<Journal> journal_;
};

// Like the spin button: returning to single mode clears the machine's auto mode.
class FakeControls final : public ISpinControls {
public:
  FakeControls(std::shared_ptr<Journal> journal, SlotController& machine)
      : journal_(std::move(journal)), machine_(&machine) {}
  void SetWinInfo(int coins) override { journal_->Add("wininfo=" + std::to_string(coins)); }
  void ResetAuto() override {
    journal_->Add("resetauto");
    if (machine_) machine_->SetAutoPlay(false);
  }
  void SetControlActivity(bool activity) override { journal_->Add(std::string("controls=") + (activity ? "1" : "0")); }
  void SetControlActivity(bool activity, bool startButton) override {
    journal_->Add(std::string("controls=") + (activity ? "1" : "0") + ",spin=" + (startButton ? "1" : "0"));
  }
  void SetTouchActivity(bool activity) override { journal_->Add(std::string("touch=") + (activity ? "1" : "0")); }

private:
  std::shared_ptr<Journal> journal_;
  Ref<SlotController> machine_;
};

// Keeps every show's completion; with `completeAtOnce` a show is over as soon as it starts.
class FakePresentation final : public IWinPresentation {
public:
  explicit FakePresentation(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
  void WinEffectsShow(bool flashingLines, bool particles) override {
    journal_->Add(std::string("effects=") + (flashingLines ? "1" : "0") + "," + (particles ? "1" : "0"));
  }
  void WinZoomCancel() override { journal_->Add("zoomcancel"); }
  void WinLightCancel() override { journal_->Add("lightcancel"); }
  void HideAllLines() override { journal_->Add("hidelines"); }
  void WinSymbolShow(WinShowType type, bool flashLine, LineWinCallback, Callback, Callback,
                     Callback complete) override {
    journal_->Add("show=" + std::to_string(static_cast<int>(type)) + "," + (flashLine ? "1" : "0"));
    if (completeAtOnce) {
      complete();
    } else {
      completions.push_back(std::move(complete));
    }
  }

  bool completeAtOnce = true;
  std::vector<Callback> completions;

private:
  std::shared_ptr<Journal> journal_;
};

class FakeStage final : public ISpinStage {
public:
  explicit FakeStage(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
  // Journaled under the clip names of the shipped scenes.
  void PlayGameCanvasClip(StageClip clip) override {
    journal_->Add(clip == StageClip::SpinStart ? "clip=GameCanvasAnimation1" : "clip=GameCanvasAnimation2");
  }
  void StereoSetMax() override { journal_->Add("stereo=max"); }
  void StereoSetMin() override { journal_->Add("stereo=min"); }
  void SetFreeBonusButtonEnabled(bool enabled) override {
    journal_->Add(std::string("bonus=") + (enabled ? "1" : "0"));
  }
  Routine JackpotCelebration() override { return Celebrate(journal_); }
  bool MiniGameStarted() const override { return miniGame; }
  void ShowReplayBanner(bool shown) override { journal_->Add(std::string("replay=") + (shown ? "1" : "0")); }

  bool miniGame = false;

private:
  static Routine Celebrate(std::shared_ptr<Journal> journal) {
    journal->Add("celebration");
    co_return;
  }
  std::shared_ptr<Journal> journal_;
};

struct RigSetup {
  int reels = 3;
  std::vector<std::shared_ptr<PayLine>> payTable;
  std::function<void(SlotController&)> machine;
  std::function<void(SlotPlayer&)> wallet;
  bool linesAfterStart = false;  // as a lines controller that generates its lines when it starts
};

// A started machine of drums of tiles (three rows each, one selected line per row), its wallet
// and fake services that journal every call.
class SpinRig {
public:
  static constexpr int kRows = 3;

  explicit SpinRig(const RigSetup& setup) {
    RegisterSymbolTile("Tests/SpinTile");
    machine = &GameObject::Create("Machine").AddComponent<SlotController>();
    machine->slotIcons.resize(6);
    const char* names[] = {"apple", "bell", "cherry", "dice", "egg", "fox"};
    for (std::size_t i = 0; i < machine->slotIcons.size(); ++i) machine->slotIcons[i].iconName = names[i];
    machine->tilePrefab = "Tests/SpinTile";
    machine->payTable = setup.payTable;
    machine->mainRotateTime = 0.5f;
    machine->mainRotateTimeRandomize = 0;
    machine->inRotTime = 0.1f;
    machine->outRotTime = 0.1f;
    const std::vector<std::vector<std::int32_t>> strips(static_cast<std::size_t>(setup.reels), kStrip);
    const auto rows = TestDrums::AddDrums(*machine, strips, kRows, reels);
    if (!setup.linesAfterStart) TestDrums::AddRowLines(rows);
    popups = std::make_shared<FakePopups>(journal);
    sounds = std::make_shared<FakeSounds>(journal);
    controls = std::make_shared<FakeControls>(journal, *machine);
    presentation = std::make_shared<FakePresentation>(journal);
    stage = std::make_shared<FakeStage>(journal);
    machine->WireSpinServices({popups, sounds, controls, presentation, stage});
    if (setup.machine) setup.machine(*machine);

    wallet = &GameObject::Create("SlotPlayer").AddComponent<SlotPlayer>();
    if (setup.wallet) setup.wallet(*wallet);
    engine.Frame();
    if (setup.linesAfterStart) TestDrums::AddRowLines(rows);
    wallet->SetSelectedLinesCount(kRows);
    journal->Take();
  }

  // Every reel lands on `stop` in the spins that follow.
  void LandOn(std::int32_t stop) {
    for (SlotGroupBehavior* reel : reels) {
      reel->simulate = true;
      reel->simPos = stop;
    }
  }
  // Runs frames until `done` holds, for at most `seconds` of game time; whether it held.
  bool RunUntil(const std::function<bool()>& done, double seconds = 60.0) {
    const double end = Time::timeAsDouble() + seconds;
    while (!done() && Time::timeAsDouble() < end) engine.Step(1.0 / 60.0);
    return done();
  }
  bool Running() { return engine.routines().runningCount() > 0; }
  // Presses spin and lets the spin (and whatever it starts by itself) play out.
  void SpinToEnd() {
    machine->SpinPress();
    ASSERT_TRUE(RunUntil([this] { return !Running(); }));
  }

  Engine engine;
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  SlotController* machine = nullptr;
  SlotPlayer* wallet = nullptr;
  std::vector<SlotGroupBehavior*> reels;
  std::shared_ptr<FakePopups> popups;
  std::shared_ptr<FakeSounds> sounds;
  std::shared_ptr<FakeControls> controls;
  std::shared_ptr<FakePresentation> presentation;
  std::shared_ptr<FakeStage> stage;
};

inline std::shared_ptr<PayLine> Row(std::vector<std::int32_t> symbols, std::int32_t pay, std::int32_t freeSpins,
                                    std::int32_t payMult = 1) {
  auto row = std::make_shared<PayLine>(std::move(symbols), pay, freeSpins);
  row->payMult = payMult;
  return row;
}

// AAA pays 2, BBB pays 2 with pay multiplier 3, FFF gives one free spin.
inline std::vector<std::shared_ptr<PayLine>> ThreeReelTable() {
  return {Row({A, A, A}, 2, 0), Row({B, B, B}, 2, 0, 3), Row({F, F, F}, 0, 1)};
}

}  // namespace Zelto::SpinTest

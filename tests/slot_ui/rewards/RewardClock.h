#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "../popups/PopupRig.h"
#include "platform/time/WallClock.h"

// A headless engine with its memory-only settings and a popup controller whose daily-reward window
// is the rig's message, and a manual wall clock standing at a fixed moment. The timers read the
// wall clock, the reward's routine waits on game time: Advance moves both.
class RewardClockTest : public testing::Test {
protected:
  static constexpr DateTime kStart{2026, 7, 4, 18, 30, 5};

  void SetUp() override {
    SetWallClock(clock);
    rig.gui->DailyRewardPrefab = PopupRig::kMessage;
  }
  void TearDown() override { SetWallClock(nullptr); }

  void Advance(double seconds) {
    clock->AdvanceSeconds(seconds);
    engine.Step(seconds);
  }
  // Wall-clock time only, one engine frame to let components see it.
  void Jump(double seconds) {
    clock->AdvanceSeconds(seconds);
    engine.Frame();
  }

  std::shared_ptr<ManualWallClock> clock = std::make_shared<ManualWallClock>(kStart);
  PopupRig rig;
  Engine& engine = rig.engine;
};

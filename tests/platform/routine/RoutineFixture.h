#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/time/Time.h"

namespace routine_test {

class Owner : public Component {};

// Counts its own destruction; placed as a local in a routine body it tells how many times the
// frame holding it was torn down.
struct Sentinel {
  int* destroyed;
  ~Sentinel() { ++*destroyed; }
};

// An engine on a 1/60 s manual clock with a scheduler driven in the frame's order: the
// routine stage after the engine's Update, then the end-of-frame stage.
class RoutineFixture : public ::testing::Test {
protected:
  RoutineFixture() {
    logId_ = Debug::AddLogCallback([this](const std::string& message, const std::string&, LogType type) {
      if (type != LogType::Log) problems.push_back(message);
    });
  }
  ~RoutineFixture() override { Debug::RemoveLogCallback(logId_); }

  void Frame() {
    engine.Frame();
    scheduler.Tick();
    journal.push_back("render@" + std::to_string(Time::frameCount()));
    scheduler.RunEndOfFrame();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  Engine engine{std::make_unique<ManualClock>(1.0 / 60.0)};
  RoutineScheduler scheduler;
  Owner& owner = GameObject::Create("owner").AddComponent<Owner>();
  Owner& other = GameObject::Create("other").AddComponent<Owner>();
  std::vector<std::string> journal;
  std::vector<std::string> problems;  // warnings, errors and exceptions logged

private:
  int logId_ = 0;
};

inline void Note(std::vector<std::string>* journal, const std::string& what) {
  journal->push_back(what + "@" + std::to_string(Time::frameCount()));
}

}  // namespace routine_test

#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenManager.h"

// An engine for the scene objects and a tween manager driven by hand, frame by frame.
struct TweenFixture : ::testing::Test {
  Engine engine;
  TweenManager tweens;
  GameObject& owner = GameObject::Create("owner");

  void Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) tweens.Update(dt);
  }
};

// Collects what a tween reports.
struct Trace {
  std::vector<float> values;
  int completions = 0;

  auto OnUpdate() {
    return [this](float v) { values.push_back(v); };
  }
  auto OnComplete() {
    return [this] { ++completions; };
  }
};

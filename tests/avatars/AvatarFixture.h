/*
 * Gives each test its own engine, floor and log capture, plus helpers that build an animal and
 * feed it keys. Input and cursor state are static and outlive a test, so the constructor resets
 * both. Warnings and errors gathered while the test runs make it fail in TearDown, even if its own
 * checks pass.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "avatars/AnimalParameters.h"
#include "avatars/Animals.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"
#include "platform/input/InputSimulator.h"
#include "platform/log/Debug.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace avatar_test {

// An animal standing on a wide floor whose top is y = 0, on a 50 frames per second manual clock
// so each frame runs exactly one physics step.
class AvatarFixture : public ::testing::Test {
protected:
  explicit AvatarFixture(double frameSeconds = 0.02) : engine(std::make_unique<ManualClock>(frameSeconds)) {
    Input::Reset();
    Cursor::SetLockState(CursorLockMode::None);
    logId_ = Debug::AddLogCallback([this](const std::string& message, const std::string&, LogType type) {
      if (type == LogType::Log) logs.push_back(message);
      if (type == LogType::Warning || type == LogType::Error) problems.push_back(message);
    });
  }
  ~AvatarFixture() override {
    // The callback captures this and appends to the two vectors, so it has to go before the
    // members are destroyed.
    Debug::RemoveLogCallback(logId_);
    Input::Reset();
  }
  void TearDown() override { EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems); }

  template <class Animal = Cat>
  Animal& Place(const char* name = "Cat", Vector3 at = {0, 0, 0}) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(at);
    Rigidbody& body = object.AddComponent<Rigidbody>();
    Animator& animator = object.AddComponent<Animator>();
    // The parameters are declared before the animal exists, and both references are set before the
    // caller can run a frame.
    DeclareAnimalParameters(animator);
    Animal& animal = object.AddComponent<Animal>();
    animal.m_RigidBody = Ref<Rigidbody>(body);
    animal.m_Animator = Ref<Animator>(animator);
    return animal;
  }
  // Neither accessor checks for null, so the animal must have its references set, as Place does.
  static Animator& AnimatorOf(AnimalController& animal) { return *animal.m_Animator.get(); }
  static Rigidbody& BodyOf(AnimalController& animal) { return *animal.m_RigidBody.get(); }

  // The key stays down afterwards; a test that wants it up must release it itself.
  void Hold(KeyCode key, double seconds) {
    InputSimulator::PressKey(key);
    engine.Step(seconds);
  }
  void Tap(KeyCode key) {
    InputSimulator::TapKey(key);
    engine.Frame();
  }

  // Declared before floor, whose initializer already creates an object and needs a running engine.
  Engine engine;
  BoxCollider& floor = []() -> BoxCollider& {
    GameObject& object = GameObject::Create("Floor");
    object.transform().SetPosition({0, -0.5f, 0});
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.size = {400, 1, 400};
    return box;
  }();
  std::vector<std::string> logs;
  std::vector<std::string> problems;

private:
  int logId_ = 0;
};

}  // namespace avatar_test

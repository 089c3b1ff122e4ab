#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// Test component that writes "<tag>.<Hook>" into a shared journal and can run an action from
// any hook, to check the order and re-entrancy of the lifecycle.
class Recorder : public Component {
public:
  Recorder(std::vector<std::string>& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

  std::function<void(Recorder&)> onAwake, onStart, onUpdate, onDestroy;
  int updates = 0;

protected:
  void Awake() override { Note("Awake", onAwake); }
  void OnEnable() override { Note("OnEnable", nullptr); }
  void Start() override { Note("Start", onStart); }
  void Update() override {
    ++updates;
    Note("Update", onUpdate);
  }
  void OnDisable() override { Note("OnDisable", nullptr); }
  void OnDestroy() override { Note("OnDestroy", onDestroy); }

private:
  void Note(const char* hook, const std::function<void(Recorder&)>& action) {
    journal_.push_back(tag_ + "." + hook);
    if (action) action(*this);
  }

  std::vector<std::string>& journal_;
  std::string tag_;
};

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentMixer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/settings/Settings.h"
#include "platform/time/Clock.h"

// A headless engine stepping by an eighth of a second, the silent mixer (voices last their
// clip's length in game time) and empty in-memory settings.
struct SoundRig : ::testing::Test {
  Engine engine{std::make_unique<ManualClock>(0.125)};

  SoundRig() {
    Audio::SetMixer(std::make_unique<SilentMixer>());
    Settings::DeleteAll();
  }
  ~SoundRig() override {
    Settings::DeleteAll();
    Audio::SetMixer(nullptr);
  }

  static AudioClipPtr Clip(const std::string& name, double seconds) {
    constexpr int kFrequency = 1000;
    return AudioClip::Create(name, std::vector<float>(static_cast<size_t>(seconds * kFrequency), 0.0f), 1, kFrequency);
  }

  // The sources of one-shot clips under the sound object, playing or waiting for their delay.
  static std::vector<AudioSource*> OneShots(const GameObject& sounds) {
    std::vector<AudioSource*> found;
    for (AudioSource* source : sounds.GetComponentsInChildren<AudioSource>(true)) {
      if (source->gameObject().name() == "oneShot") found.push_back(source);
    }
    return found;
  }

  // The source on the named child of the sound object, or null.
  static AudioSource* Child(const GameObject& sounds, const std::string& name) {
    Transform* child = sounds.transform().Find(name);
    return child != nullptr ? child->gameObject().GetComponent<AudioSource>() : nullptr;
  }
};

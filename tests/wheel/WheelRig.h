/*
 * Builds what the wheel tests share: an engine that needs no screen, sound device or real time,
 * and a complete wheel in its scene. A test creates WheelEngine first, then WheelParts, moves time
 * with Run and reads the parts through the kept pointers. Mixer and settings are reached through
 * static calls and outlive a single rig, so the engine's constructor and destructor reset them
 * between tests.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentMixer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/settings/Settings.h"
#include "platform/time/Clock.h"
#include "wheel/ArrowBeviour.h"
#include "wheel/LampsController.h"
#include "wheel/LampsPositions.h"
#include "wheel/PointerAnimation.h"
#include "wheel/PointerBehavior.h"
#include "wheel/Sector.h"
#include "wheel/SetTextPosition.h"
#include "wheel/SpinButton.h"
#include "wheel/WheelController.h"

// A headless engine on the manual clock (frames of 1/50 s), the silent mixer (a voice lasts its
// clip's length in game time) and empty settings.
struct WheelEngine {
  static constexpr double kFrame = 0.02;
  Engine engine{std::make_unique<ManualClock>(kFrame)};

  // The engine member is already built here. The settings are emptied at the start as well as at
  // the end, so values left by other code do not count.
  WheelEngine() {
    Audio::SetMixer(std::make_unique<SilentMixer>());
    Settings::DeleteAll();
  }
  ~WheelEngine() {
    Settings::DeleteAll();
    // The destructor's body runs before the engine member is destroyed, so the mixer goes while
    // the engine is still alive.
    Audio::SetMixer(nullptr);
  }
  // A copy's destructor would empty the settings and drop the mixer while the first rig still
  // needed them.
  WheelEngine(const WheelEngine&) = delete;
  WheelEngine& operator=(const WheelEngine&) = delete;

  void Run(double seconds) { engine.Step(seconds); }

  // One channel of zero samples at 1000 per second: 0.5 s makes 500 samples, and 0.01 s makes 10.
  static AudioClipPtr Clip(const std::string& name, double seconds) {
    constexpr int kFrequency = 1000;
    return AudioClip::Create(name, std::vector<float>(static_cast<size_t>(seconds * kFrequency), 0.0f), 1, kFrequency);
  }
};

// One wheel as a scene holds it: sectors with labels laid out on the disc, rim lamps, the
// pointer with its tick, the highlight, the arrow and the hub button, each with its sounds.
struct WheelParts {
  ZeltoFW::WheelController* wheel = nullptr;
  GameObject* reel = nullptr;
  std::vector<ZeltoFW::Sector*> sectors;
  ZeltoFW::LampsController* lamps = nullptr;
  ZeltoFW::PointerAnimation* pointer = nullptr;
  AudioSource* pointerSource = nullptr;
  ZeltoFW::SpinButton* button = nullptr;
  SpriteRenderer* light = nullptr;
  SpriteRenderer* arrow = nullptr;
  int ticks = 0;

  static GameObject& Child(GameObject& parent, const std::string& name) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    return object;
  }

  explicit WheelParts(const std::vector<std::int32_t>& prizes, int lampCount = 12) {
    GameObject& root = GameObject::Create("FortuneWheel");
    wheel = &root.AddComponent<ZeltoFW::WheelController>();
    wheel->audioSource = root.AddComponent<AudioSource>();
    wheel->spinSound = WheelEngine::Clip("spin", 1.0);
    reel = &Child(root, "Reel");
    wheel->Reel = reel;
    GameObject& labels = Child(*reel, "Sectors");
    for (std::size_t i = 0; i < prizes.size(); ++i) {
      GameObject& field = Child(labels, "Sector" + std::to_string(i));
      auto& sector = field.AddComponent<ZeltoFW::Sector>();
      sector.textMesh = field.AddComponent<TextMesh>();
      // SetCoins writes the label, so textMesh must be set first.
      sector.SetCoins(prizes[i]);
      sector.hitSound = WheelEngine::Clip("hit", 0.5);
      sectors.push_back(&sector);
    }
    auto& layout = labels.AddComponent<ZeltoFW::SetTextPosition>();
    layout.dist = 4.0f;
    // The layout places the children that exist now, so it runs after the loop that creates them.
    layout.SetPostion();

    GameObject& lampsObject = Child(root, "Lamps");
    lamps = &lampsObject.AddComponent<ZeltoFW::LampsController>();
    for (int i = 0; i < lampCount; ++i) Child(lampsObject, "Lamp" + std::to_string(i)).AddComponent<SpriteRenderer>();
    wheel->lampsController = lamps;

    GameObject& pointerObject = Child(root, "Pointer");
    pointer = &pointerObject.AddComponent<ZeltoFW::PointerAnimation>();
    // Eight prizes give 360 / 8 = 45 degrees, one tick per sector; without prizes the division
    // would be by zero, so 45 is used.
    pointer->tickDegrees = prizes.empty() ? 45.0f : 360.0f / static_cast<float>(prizes.size());
    auto& tick = pointerObject.AddComponent<ZeltoFW::PointerBehavior>();
    pointerSource = &pointerObject.AddComponent<AudioSource>();
    tick.audioSource = pointerSource;
    tick.pointerHit = WheelEngine::Clip("tick", 0.01);
    pointer->tick.Add([this, &tick] {
      ++ticks;
      tick.Hithandler();
    });
    wheel->pointerAnimator = pointer;

    light = &Child(root, "SectorLight").AddComponent<SpriteRenderer>();
    wheel->sectorLight = light;
    GameObject& arrowObject = Child(root, "Arrow");
    arrow = &arrowObject.AddComponent<SpriteRenderer>();
    arrowObject.AddComponent<ZeltoFW::ArrowBeviour>().sprite = arrow;
    wheel->arrowBeviour = arrowObject.GetComponent<ZeltoFW::ArrowBeviour>();
    button = &Child(root, "WheelSpinButton").AddComponent<ZeltoFW::SpinButton>();
    // Holds a Ref and asks it before use, as the wheel may be gone when a click comes. StartSpin
    // gets no callback, so a spin from the button pays nobody.
    button->clickEvent.Add([w = Ref<ZeltoFW::WheelController>(wheel)] {
      if (ZeltoFW::WheelController* target = w.get()) target->StartSpin();
    });
    wheel->spinButton = button;
  }

  // Where sector i's label is now, seen from the wheel's centre.
  Vector3 LabelOffset(std::size_t i) const {
    // Taking the wheel's position off makes the result independent of where the wheel stands; i
    // must be below sectors.size().
    return sectors[i]->transform().position() - wheel->transform().position();
  }
};

#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputSimulator.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

// An engine with a 1920x1080 screen, so one canvas unit is one pixel, a root canvas and an
// event system. Screen points are canvas points with y flipped: canvas centre (0, 0) in
// anchored coordinates is screen (960, 540).
struct UiFixture : ::testing::Test {
  Engine engine;
  GameObject* canvas = nullptr;

  UiFixture() {
    Input::Reset();
    Screen::SetSize(1920, 1080);
    canvas = &GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>().SetAnchorsStretch();
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    engine.Frame();
  }
  ~UiFixture() override { Input::Reset(); }

  // A UI element centred at `centre` (anchored to the parent's middle) of the given size.
  GameObject& Element(const std::string& name, Vector2 centre, Vector2 size, GameObject* parent = nullptr) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&(parent != nullptr ? *parent : *canvas).transform(), false);
    object.AddComponent<RectTransform>().SetAnchoredRect({0.5f, 0.5f}, centre, size);
    return object;
  }

  // An element with an Image that catches the pointer, then T on top (Button, Toggle...).
  template <class T>
  T& Widget(const std::string& name, Vector2 centre, Vector2 size = {200, 80}, GameObject* parent = nullptr) {
    GameObject& object = Element(name, centre, size, parent);
    object.AddComponent<Image>();
    return object.AddComponent<T>();
  }

  static Vector2 Screen(Vector2 canvasCentreOffset) {
    return {960.0f + canvasCentreOffset.x, 540.0f - canvasCentreOffset.y};
  }

  void Click(Vector2 at) {
    InputSimulator::MoveMouse(Screen(at));
    engine.Frame();
    InputSimulator::PressMouse(Screen(at));
    engine.Frame();
    InputSimulator::ReleaseMouse(Screen(at));
    engine.Frame();
  }
};

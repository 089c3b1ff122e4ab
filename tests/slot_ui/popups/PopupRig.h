/*
 * Builds the scene the popup tests share: an engine, a canvas, a popup controller below it and two
 * window templates assembled in code. The constructor registers the templates as callbacks into
 * BuildWindow, so a window takes the options and answerSpacing the rig holds when it is made.
 * Static helpers create child objects and read back buttons and panels.
 */
#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot_ui/popups/GuiFader.h"
#include "slot_ui/popups/SlotGuiController.h"
#include "slot_ui/popups/WarningMessController.h"

// A popup controller on a full-screen canvas, headless on the manual clock, with a message
// template ("Test/Message") whose panel (400 x 200) animates by the given options.
struct PopupRig {
  static constexpr const char* kMessage = "Test/Message";
  static constexpr const char* kPlain = "Test/Plain";  // a window without message parts

  // Declared first because members are initialised in this order: canvas below creates an object
  // and needs the engine in place. For the same reason the engine is destroyed last.
  Engine engine;
  GameObject* canvas = &GameObject::Create("Canvas");
  Zelto::SlotGuiController* gui = nullptr;
  Zelto::WindowOpions options;
  float answerSpacing = 0.0f;  // given to the message windows made after it is set

  explicit PopupRig(Zelto::WindowOpions windowOptions = {}) : options(windowOptions) {
    canvas->AddComponent<Canvas>();
    GameObject& layer = GameObject::Create("Gui");
    layer.transform().SetParent(&canvas->transform(), false);
    layer.AddComponent<RectTransform>().SetAnchorsStretch();
    gui = &layer.AddComponent<Zelto::SlotGuiController>();
    gui->MessageWindowPrefab = kMessage;
    // Both callbacks capture this, so the templates may be used only while this rig is alive and
    // at the same address.
    Templates::Register(kMessage, [this](Scene&) -> GameObject& { return BuildWindow(true); });
    Templates::Register(kPlain, [this](Scene&) -> GameObject& { return BuildWindow(false); });
    engine.Frame();
  }

  // The root stretches over its parent while the centred panel inside it carries the content, so
  // the fader can move or scale the panel without touching the root.
  GameObject& BuildWindow(bool message) {
    GameObject& root = GameObject::Create("Window");
    root.AddComponent<RectTransform>().SetAnchorsStretch();
    GameObject& panel = Child(root, "panel");
    panel.AddComponent<RectTransform>().SetAnchoredRect({0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 200.0f});
    auto& fader = root.AddComponent<Zelto::GuiFader>();
    fader.options = options;
    fader.panel = panel.GetComponent<RectTransform>();
    // A plain window stops here with the base controller. Having no WarningMessController is what
    // makes CreateMessage return null for this template.
    if (!message) {
      root.AddComponent<Zelto::PopUpsController>();
      return root;
    }
    auto& window = root.AddComponent<Zelto::WarningMessController>();
    window.caption = &Child(panel, "caption").AddComponent<Text>();
    window.message = &Child(panel, "message").AddComponent<Text>();
    window.yesButton = &AnswerButton(panel, "yesButton", -150.0f);
    window.cancelButton = &AnswerButton(panel, "cancelButton", 0.0f);
    window.noButton = &AnswerButton(panel, "noButton", 150.0f);
    window.answerSpacing = answerSpacing;
    return root;
  }

  // x is measured from the panel's centre. Buttons 120 wide at -150, 0 and 150 leave gaps of 30
  // between them.
  static Button& AnswerButton(GameObject& panel, const std::string& name, float x) {
    GameObject& object = Child(panel, name);
    object.AddComponent<RectTransform>().SetAnchoredRect({0.5f, 0.5f}, {x, -60.0f}, {120.0f, 50.0f});
    return object.AddComponent<Button>();
  }

  static GameObject& Child(GameObject& parent, const std::string& name) {
    GameObject& child = GameObject::Create(name);
    child.transform().SetParent(&parent.transform(), false);
    return child;
  }

  // Reads the button's own active flag, not that of its parents, and an unset Ref counts as not
  // shown.
  static bool Shown(const Ref<Button>& button) { return button && button->gameObject().activeSelf(); }
  // The window must carry a GuiFader with its panel set, as those from BuildWindow do. The
  // reference is good only while the window exists.
  static RectTransform& Panel(Zelto::PopUpsController& window) {
    return *window.gameObject().GetComponentInChildren<Zelto::GuiFader>(true)->panel;
  }
};

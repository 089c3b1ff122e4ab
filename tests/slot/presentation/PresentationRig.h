#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "slot/SlotController.h"
#include "slot/presentation/FXManager.h"
#include "slot/presentation/SymbolWinEffects.h"
#include "slot/presentation/WinLineDisplay.h"
#include "slot/presentation/WinPresentation.h"
#include "slot/win/WindowRig.h"

// What the presentation did to each line, as the pay-line component would show it.
class RecordingLineDisplay final : public Zelto::WinLineDisplay {
public:
  struct LineState {
    bool visible = false;
    bool flashing = false;
    bool readout = false;
    bool winTweenComplete = true;
  };
  std::map<const Zelto::LineEvaluator*, LineState> lines;
  int calls = 0;

  const LineState& Of(const Zelto::LineEvaluator& line) { return lines[&line]; }
  bool Lit(const Zelto::LineEvaluator& line) { return Of(line).visible && Of(line).flashing; }

  void SetLineVisible(Zelto::LineEvaluator& line, bool visible) override {
    ++calls;
    lines[&line].visible = visible;
  }
  void LineFlashing(Zelto::LineEvaluator& line, bool flashing) override {
    ++calls;
    lines[&line].flashing = flashing;
  }
  void ShowPayReadout(Zelto::LineEvaluator& line, bool show) override {
    ++calls;
    lines[&line].readout = show;
  }
  void HideLine(Zelto::LineEvaluator& line) override {
    ++calls;
    lines[&line].visible = false;
    lines[&line].flashing = false;
    lines[&line].readout = false;
  }
  void SetWinTweenComplete(Zelto::LineEvaluator& line, bool complete) override {
    ++calls;
    lines[&line].winTweenComplete = complete;
  }
};

inline constexpr const char* kSparkle = "Tests/WinSparkle";
inline constexpr int kTileOrder = 3;

// A still window of five reels and three rows with a machine, its win controller and the
// presentation on the machine's object:
//   row 0  A A A A A   line 1 pays 10
//   row 1  B B B B B   line 2 pays 20
//   row 2  S X S X S   line 3 loses; the three scatters pay
struct PresentationRig {
  WindowRig window{{{A, A, A, A, A}, {B, B, B, B, B}, {S, X, S, X, S}}};
  Zelto::SlotController* machine = nullptr;
  Zelto::WinPresentation* presentation = nullptr;
  std::shared_ptr<RecordingLineDisplay> display = std::make_shared<RecordingLineDisplay>();
  GameObject* top = nullptr;
  GameObject* bottom = nullptr;

  PresentationRig() {
    Templates::Register(kSparkle, [](Scene& scene) -> GameObject& {
      GameObject& effect = scene.CreateGameObject("Sparkle");
      effect.AddComponent<ParticleSystem>();
      return effect;
    });
    GameObject::Create("FX").AddComponent<FXManager>().m_Particles = {kSparkle};
    for (auto& reel : window.tiles) {
      for (Zelto::SlotSymbol* tile : reel) tile->gameObject().AddComponent<SpriteRenderer>().sortingOrder = kTileOrder;
    }
    for (int row = 0; row < 3; ++row) window.AddStraightLine(static_cast<std::size_t>(row));
    window.machine.useScatter = true;
    window.machine.scatter_id = S;
    Zelto::ScatterPay scatters;
    scatters.scattersCount = 3;
    scatters.pay = 5;
    window.machine.scatterPayTable = {scatters};

    GameObject& machineObject = GameObject::Create("Machine");
    machine = &machineObject.AddComponent<Zelto::SlotController>();
    presentation = &machineObject.AddComponent<Zelto::WinPresentation>();
    presentation->machine = machine;
    presentation->lineDisplay = display;
    top = &GameObject::Create("TopJumpTarget");
    top->transform().SetPosition({8.0f, 6.0f, 0.0f});
    bottom = &GameObject::Create("BottomJumpTarget");
    bottom->transform().SetPosition({8.0f, -14.0f, 0.0f});
    window.engine.Frame();

    machine->winController = std::make_unique<Zelto::WinController>(
        window.machine, std::vector{Row({A, A, A, A, A}, 10), Row({B, B, B, B, B}, 20)}, window.reels, window.lines);
    machine->winController->topJumpTarget = *top;
    machine->winController->bottomJumpTarget = *bottom;
  }

  Zelto::WinController& Wins() { return *machine->winController; }
  Zelto::LineEvaluator& Line(std::size_t i) { return *window.lines[i]; }

  // Evaluates the window as the spin cycle does once the reels stop.
  void Evaluate() {
    bool lineWin = false, scatterWin = false;
    Zelto::JackPotType jackPot = Zelto::JackPotType::None;
    Wins().SearchWinSymbols();
    Wins().HasAnyWinn(lineWin, scatterWin, jackPot);
  }

  // What the spin cycle does before every spin.
  void NextSpinStarts() {
    presentation->WinEffectsShow(false, false);
    presentation->WinZoomCancel();
    presentation->WinLightCancel();
    Wins().ResetLineWinning();
  }

  // Game time runs on to `seconds` after the rig's clock start of the show.
  void RunTo(double seconds) {
    while (Time::timeAsDouble() - showStart < seconds) window.engine.Frame();
  }
  void MarkShowStart() { showStart = Time::timeAsDouble(); }

  // Objects of the scene whose name ends with `suffix` (the copies and overlays).
  std::vector<GameObject*> ObjectsNamed(const std::string& suffix) {
    std::vector<GameObject*> found;
    for (SpriteRenderer* renderer : window.engine.activeScene().FindObjectsOfType<SpriteRenderer>()) {
      const std::string& name = renderer->gameObject().name();
      if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        found.push_back(&renderer->gameObject());
      }
    }
    return found;
  }

  double showStart = 0.0;
};

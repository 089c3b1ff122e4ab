/*
 * Drives SpinStage against small hand-made scenes instead of a full slot scene. Each test creates
 * just the objects the stage has to find, calls the stage and looks at the effect on them. Played
 * clips are noted by the name of the object they ran on, which shows which of several candidates
 * was picked.
 */
#include <gtest/gtest.h>

#include "content/slots/SpinWiringStage.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "shell/stage/ClipPlayer.h"
#include "shell/stage/FreeBonus.h"
#include "shell/stage/GameCanvas.h"
#include "slot/SlotController.h"

namespace {

// The engine is declared first, so it exists before the machine's initialiser creates an object
// and is destroyed after the other members.
struct StageScene {
  Engine engine;
  Zelto::SlotController* machine = &GameObject::Create("Machine").AddComponent<Zelto::SlotController>();
  std::vector<std::string> played;

  void AddCanvas(const std::string& objectName) {
    GameObject& object = GameObject::Create(objectName);
    auto& player = object.AddComponent<ClipPlayer>();
    object.AddComponent<GameCanvas>().m_Animation = player;
    // The clip captures this, so a StageScene must stay where it was built while its clips can
    // still run.
    player.clips["GameCanvasAnimation1"] = [this](GameObject& target) { played.push_back(target.name()); };
  }
};

TEST(SpinStage, PlaysTheClipsOfTheObjectNamedGameCanvas) {
  StageScene scene;
  // A decoy with the same clip, created first: picking any canvas at hand instead of the one with
  // the right name would record "OtherCanvas".
  scene.AddCanvas("OtherCanvas");
  scene.AddCanvas("GameCanvas");
  SpinStage stage(*scene.machine);
  stage.PlayGameCanvasClip(Zelto::StageClip::SpinStart);
  stage.StereoSetMax();  // no rig: skipped
  EXPECT_EQ(scene.played, std::vector<std::string>{"GameCanvas"});
}

TEST(SpinStage, SwitchesTheFreeBonusButtonComponentNotItsObject) {
  StageScene scene;
  GameObject& bonusObject = GameObject::Create("FreeBonus");
  auto& bonus = bonusObject.AddComponent<FreeBonus>();
  GameObject& buttonObject = GameObject::Create("ButtonFree");
  Button& button = buttonObject.AddComponent<Button>();
  bonus.m_ButtonFree = buttonObject;
  SpinStage stage(*scene.machine);

  stage.SetFreeBonusButtonEnabled(false);
  EXPECT_FALSE(button.enabled());
  // The object has to stay active while its Button component is off, so that whatever else sits on
  // it keeps running.
  EXPECT_TRUE(buttonObject.activeSelf());
  stage.SetFreeBonusButtonEnabled(true);
  EXPECT_TRUE(button.enabled());
}

}  // namespace

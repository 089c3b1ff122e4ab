/*
 * Checks the small stage components one at a time: which clips a ClipPlayer accepts, how FreeBonus
 * switches between its button and its text, and which object each class-wide Get returns when
 * several exist. StageScene gives canvas players whose clip callbacks write into a shared list, so
 * a test sees what was really played and on which object.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/stage/ClipPlayer.h"
#include "shell/stage/FreeBonus.h"
#include "shell/stage/GameCanvas.h"
#include "shell/stage/StereoCamera.h"

namespace {

struct StageScene {
  Engine engine;
  std::vector<std::string> played;

  ClipPlayer& AddCanvas(const std::string& objectName) {
    GameObject& object = GameObject::Create(objectName);
    auto& player = object.AddComponent<ClipPlayer>();
    object.AddComponent<GameCanvas>().m_Animation = player;
    // The callbacks keep clip as a bare pointer. That holds because the names are string literals,
    // which live as long as the program; names from a temporary string would not.
    for (const char* clip : {"GameCanvasAnimation1", "GameCanvasAnimation2"}) {
      player.clips[clip] = [this, clip](GameObject& target) { played.push_back(target.name() + ":" + clip); };
    }
    return player;
  }
};

TEST(ClipPlayer, PlaysOnlyTheClipsItHolds) {
  StageScene scene;
  ClipPlayer& player = scene.AddCanvas("GameCanvas");
  EXPECT_TRUE(player.Play("GameCanvasAnimation2"));
  // This clip is not in the player's map, so the call returns false, adds nothing to the list and
  // leaves lastPlayed at the clip before.
  EXPECT_FALSE(player.Play("JackpotLogoAnimation"));
  EXPECT_EQ(scene.played, std::vector<std::string>{"GameCanvas:GameCanvasAnimation2"});
  EXPECT_EQ(player.lastPlayed(), "GameCanvasAnimation2");
}

TEST(FreeBonus, ShowsEitherTheButtonOrTheTimeText) {
  Engine engine;
  auto& bonus = GameObject::Create("FreeBonus").AddComponent<FreeBonus>();
  GameObject& buttonObject = GameObject::Create("ButtonFree");
  GameObject& textObject = GameObject::Create("TextRemained");
  bonus.m_ButtonFree = buttonObject;
  bonus.m_TextRemained = textObject.AddComponent<Text>();
  // Running true and then false checks the switch in both directions on the same object, so each
  // call has to set both objects, not just show one.
  for (const bool enabled : {true, false}) {
    bonus.SetButtonEnabled(enabled);
    EXPECT_EQ(buttonObject.activeSelf(), enabled);
    EXPECT_EQ(textObject.activeSelf(), !enabled);
  }
}

TEST(StageInstances, TheLastCanvasAndRigAndTheFirstFreeBonusAreKept) {
  Engine engine;
  // The order of creation is the point here: FreeBonus keeps the first instance, while GameCanvas
  // and StereoCamera let a later one take its place.
  auto& firstBonus = GameObject::Create("Bonus1").AddComponent<FreeBonus>();
  GameObject::Create("Bonus2").AddComponent<FreeBonus>();
  GameObject::Create("Canvas1").AddComponent<GameCanvas>();
  auto& lastCanvas = GameObject::Create("Canvas2").AddComponent<GameCanvas>();
  GameObject::Create("Rig1").AddComponent<StereoCamera>();
  auto& lastRig = GameObject::Create("Rig2").AddComponent<StereoCamera>();
  EXPECT_EQ(FreeBonus::Get(), &firstBonus);
  EXPECT_EQ(GameCanvas::Get(), &lastCanvas);
  EXPECT_EQ(StereoCamera::Get(), &lastRig);
}

}  // namespace

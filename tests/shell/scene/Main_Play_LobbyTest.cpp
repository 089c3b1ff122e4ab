/*
 * Opens Main_Play_Lobby in a small scene and checks what it shows of the member's records, how it
 * places and turns the avatar, and which scenes its buttons open. A boot scene creates the
 * GameManager first; a test writes the records into it and then loads the lobby, which reads them.
 * Sprites, templates and attacks are stand-alone hooks that the tests fill, so the requests made
 * by the lobby can be observed without real content.
 */
#include "shell/scene/Main_Play_Lobby.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSimulator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderLayer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/GameManager.h"

namespace {

// A lobby scene as the content builds one, with an atlas that remembers the names asked for,
// and the game manager that carries the records into it.
struct LobbyTest : ::testing::Test {
  Engine engine;
  std::vector<std::string> askedSprites;

  // Scenes are only registered here; their builders run when they are loaded. Boot is loaded at
  // once, because the tests use GameManager::Get() before they open the lobby.
  void SetUp() override {
    SceneManager::Register("Boot",
                           [](Scene& scene) { scene.CreateGameObject("GameManager").AddComponent<GameManager>(); });
    // Empty scenes, there only so that the buttons have something to open.
    for (const char* name : {"2LoginScreen", "5BaccaratSceneA"}) SceneManager::Register(name, [](Scene&) {});
    SceneManager::Register("Lobby", [this](Scene& scene) {
      GameObject& root = scene.CreateGameObject("Lobby");
      auto& lobby = root.AddComponent<Main_Play_Lobby>();
      GameObject& avatar = scene.CreateGameObject("Avatar");
      avatar.AddComponent<RectTransform>();
      lobby.m_SpriteCharacter = avatar.AddComponent<Image>();
      // Hands out the same 128 by 96 sprite for any name. The name asked for is checked through
      // the list, and the size through the avatar's rectangle.
      lobby.m_SpriteAtlas = [this](std::string_view name) {
        askedSprites.emplace_back(name);
        Sprite sprite;
        sprite.texture = 1;
        sprite.rect = {0, 0, 128, 96};
        return sprite;
      };
      lobby.m_TextUserName = scene.CreateGameObject("Name").AddComponent<Text>();
      lobby.m_TextLevel = scene.CreateGameObject("Level").AddComponent<Text>();
      lobby.m_TextGamePoint = scene.CreateGameObject("Points").AddComponent<Text>();
      GameObject& pivot = scene.CreateGameObject("PlayerPivot");
      // Position and scale differ from the defaults, so an avatar that has them must have taken
      // them from the pivot.
      pivot.transform().SetLocalPosition({1.0f, -2.0f, 3.0f});
      pivot.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
      lobby.m_PlayerPivot = pivot.transform();
      lobby.m_BackScene = "2LoginScreen";
      lobby.m_PlayScene = "5BaccaratSceneA";
    });
    SceneManager::LoadScene("Boot");
    engine.Frame();
  }

  // The frame lets the requested load take place before the objects are looked up. The reference
  // belongs to the scene just opened and must not be used after another scene replaces it.
  Main_Play_Lobby& OpenLobby() {
    SceneManager::LoadScene("Lobby");
    engine.Frame();
    return *GameObject::Find("Lobby")->GetComponent<Main_Play_Lobby>();
  }
  static std::string TextOf(const char* name) { return GameObject::Find(name)->GetComponent<Text>()->text; }
};

}  // namespace

TEST_F(LobbyTest, AFinishedSceneLoadShowsTheMembersNameLevelOneAndGroupedPoints) {
  // Points cover zero, one separator and two; the animals 0, 1 and 9 must ask the atlas for three
  // different names.
  const struct {
    int gamepoint;
    int animal;
    const char* points;
    const char* sprite;
  } cases[] = {{0, 0, "0", "Cat"}, {1000, 1, "1,000", "Crocodile"}, {1234567, 9, "1,234,567", "TRex"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    GameManager& manager = *GameManager::Get();
    manager.m_PlayerInfo.nickname = "Ann";
    manager.m_PlayerInfo.gamepoint = c.gamepoint;
    manager.m_PlayerInfo.animaltype = c.animal;
    manager.m_GameInfo.gamelevels = 12;  // the lobby shows level 1 whatever the record says
    // Cleared before each opening, so the comparison below also shows that the lobby asks for one
    // sprite and no more.
    askedSprites.clear();
    OpenLobby();
    EXPECT_EQ(TextOf("Name"), "Ann");
    EXPECT_EQ(TextOf("Level"), "Level 1");
    EXPECT_EQ(TextOf("Points"), c.points);
    EXPECT_EQ(askedSprites, std::vector<std::string>{c.sprite});
    EXPECT_EQ(GameObject::Find("Avatar")->GetComponent<RectTransform>()->sizeDelta, Vector2(128.0f, 96.0f));
  }
}

TEST_F(LobbyTest, TheAvatarTemplateOfTheMembersAnimalStandsAtThePivotAndDragsTurnTheCrocodile) {
  // The templates have a body and a child object, so the test can check both the physics settings
  // and that the layer reaches the whole model.
  for (const char* path : {"Player/TRex", "Player/Crocodile"}) {
    Templates::Register(path, [](Scene& scene) -> GameObject& {
      GameObject& root = scene.CreateGameObject("Template");
      root.AddComponent<Rigidbody>();
      scene.CreateGameObject("Figure").transform().SetParent(&root.transform(), false);
      return root;
    });
  }
  const int avatarLayer = RenderLayer::Register(Main_Play_Lobby::kAvatarLayer);
  GameManager::Get()->m_PlayerInfo.animaltype = 9;
  Main_Play_Lobby& lobby = OpenLobby();
  lobby.SetPlayerAvatar();
  // The template names its object "Template", so finding it as "TRex" shows that the lobby names
  // the avatar after the animal.
  GameObject* trex = GameObject::Find("TRex");
  ASSERT_NE(trex, nullptr);
  // The whole model is on the avatar's layer, for the camera that draws it alone.
  EXPECT_EQ(trex->layer(), avatarLayer);
  EXPECT_EQ(trex->transform().GetChild(0)->gameObject().layer(), avatarLayer);
  EXPECT_EQ(trex->transform().localPosition(), Vector3(1.0f, -2.0f, 3.0f));
  EXPECT_EQ(trex->transform().localScale(), Vector3(0.5f, 0.5f, 0.5f));
  // A display model: it neither falls nor moves by itself.
  const Rigidbody& body = *trex->GetComponent<Rigidbody>();
  EXPECT_TRUE(body.isKinematic);
  EXPECT_FALSE(body.useGravity);
  // Half a second of frames, enough for a body under gravity to have visibly left the pivot.
  engine.RunFrames(30);
  EXPECT_EQ(trex->transform().localPosition(), Vector3(1.0f, -2.0f, 3.0f));

  PointerEventData drag;
  drag.delta = {30.0f, 5.0f};
  lobby.OnDrag(drag);  // no crocodile yet: nothing to turn
  GameManager::Get()->m_PlayerInfo.animaltype = 1;
  lobby.SetPlayerAvatar();
  Transform& crocodile = GameObject::Find("Crocodile")->transform();
  lobby.OnDrag(drag);
  // Only the horizontal part counts, one degree per unit and in the opposite direction: 30 gives
  // -30, read back as 330, and the following -10 brings it to 340.
  EXPECT_NEAR(crocodile.localEulerAngles().y, 330.0f, 0.01f);
  drag.delta = {-10.0f, 0.0f};
  lobby.OnDrag(drag);
  EXPECT_NEAR(crocodile.localEulerAngles().y, 340.0f, 0.01f);
  // The earlier model is still there and was not turned by the drags.
  EXPECT_EQ(trex->transform().localEulerAngles(), Vector3(0.0f));
}

TEST_F(LobbyTest, RandomAttacksAreTheFourToSevenAndTheButtonsOpenTheirScenes) {
  Main_Play_Lobby& lobby = OpenLobby();
  std::set<int> attacks;
  lobby.m_PlayAttack = [&attacks](int attack) { attacks.insert(attack); };
  // The fixed seed repeats the same 200 draws on each run. The exact comparison shows that both
  // ends, 4 and 7, occur and nothing outside them does.
  Random::InitState(3);
  for (int i = 0; i < 200; ++i) lobby.PlayRandomAnimation();
  EXPECT_EQ(attacks, (std::set<int>{4, 5, 6, 7}));

  // The option button opens no scene, so the lobby is still active a frame later.
  lobby.ButtonOption();
  engine.Frame();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Lobby");
  lobby.ButtonPlay();
  engine.Frame();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "5BaccaratSceneA");
  // The play button has replaced the lobby, so a new one is opened and the earlier reference is
  // not used again.
  OpenLobby().ButtonBack();
  engine.RunFrames(3);  // a background load
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "2LoginScreen");
}

TEST_F(LobbyTest, AMousePressOnTheLobbysColliderTurnsTheCrocodileADegreeEachFrameItIsHeld) {
  Templates::Register("Player/Crocodile", [](Scene& scene) -> GameObject& { return scene.CreateGameObject("T"); });
  GameManager::Get()->m_PlayerInfo.animaltype = 1;
  Main_Play_Lobby& lobby = OpenLobby();
  lobby.SetPlayerAvatar();
  Transform& crocodile = GameObject::Find("Crocodile")->transform();
  // The screen size is shared by the whole process, so it is kept here and put back at the end.
  const int width = Screen::width();
  const int height = Screen::height();
  Screen::SetSize(1920, 1080);
  GameObject& cameraObject = GameObject::Create("Camera");
  cameraObject.transform().SetPosition({0, 0, -10});
  cameraObject.AddComponent<Camera>();               // orthographic size 5: 108 pixels per unit
  lobby.gameObject().AddComponent<BoxCollider2D>();  // one unit square about the centre
  // At 108 pixels per unit the box reaches 54 pixels from the centre (960, 540). A press at (1000,
  // 560) is 40 and 20 away and hits it; one at (1200, 540) is 240 away and misses.
  const struct {
    const char* name;
    Vector2 pressAt;
    int heldFrames;
    float turned;
  } cases[] = {
      {"held on the collider", {960, 540}, 5, -5}, {"one frame", {1000, 560}, 1, -1}, {"beside it", {1200, 540}, 5, 0}};
  for (const auto& c : cases) {
    // Back to no rotation, so each case measures its own turn alone.
    crocodile.SetLocalRotation(Quaternion(1, 0, 0, 0));
    InputSimulator::PressMouse(c.pressAt);
    engine.RunFrames(c.heldFrames);
    InputSimulator::ReleaseMouse(c.pressAt);
    engine.RunFrames(3);  // released: no more turning
    const float yaw = crocodile.localEulerAngles().y;
    // The angle is read as 0 to 360, so a turn of -5 comes back as 355 and is folded to -5 before
    // the comparison.
    EXPECT_NEAR(yaw > 180 ? yaw - 360 : yaw, c.turned, 0.01f) << c.name;
  }
  Screen::SetSize(width, height);
}

/*
 * Checks the animal avatars from template to picture on a running engine. Templates are
 * instantiated onto a stage, their controllers are told to act, and after some simulated time the
 * tests read the results from the animator, the puppet's pose, the sprite and the transform. The
 * last two tests follow an attack from the lobby to the babe, the one avatar that plays it. Time
 * moves only when a test steps the engine, so the moments checked are repeatable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "avatars/Animals.h"
#include "content/avatars/AvatarContent.h"
#include "content/avatars/AvatarPuppet.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/GameEnums.h"
#include "shell/GameManager.h"
#include "shell/scene/Main_Play_Lobby.h"

namespace {

// A stage whose top is y = 0, on a 50 frames per second manual clock.
struct AvatarContentTest : ::testing::Test {
  Engine engine{std::make_unique<ManualClock>(0.02)};

  AvatarContentTest() {
    RegisterAvatarContent();
    SceneManager::Register("Stage", [](Scene& scene) { AddAvatarStage(scene, {0, 0, 0}, 20); });
    SceneManager::LoadScene("Stage");
    // A frame runs after the load, before a test puts avatars on the stage.
    engine.Frame();
  }
  static GameObject& Show(const std::string& path, Vector3 at) {
    GameObject* avatar = Templates::Instantiate(path);
    EXPECT_NE(avatar, nullptr) << path;
    // The position is set before the next frame, so physics first sees the avatar where the test
    // wants it. The path must name a registered template.
    avatar->transform().SetPosition(at);
    return *avatar;
  }
  static AvatarPuppet& PuppetOf(GameObject& avatar) { return *avatar.GetComponent<AvatarPuppet>(); }
};

// The check is stored as a function so that one table can hold animals of different classes.
struct TemplateCase {
  const char* path;
  std::function<bool(GameObject&)> carries;
};

template <class Animal>
std::function<bool(GameObject&)> Carries() {
  // Having the component is not enough: the class's static Get() must also return this very
  // instance. Path and class name may differ, as Player/TRex carries a TRax.
  return [](GameObject& o) { return o.GetComponent<Animal>() != nullptr && Animal::Get() == o.GetComponent<Animal>(); };
}

TEST_F(AvatarContentTest, EveryMemberAnimalAndTheThreeOthersHaveATemplateWithItsController) {
  const TemplateCase cases[] = {
      {"Player/Cat", Carries<Cat>()},
      {"Player/Crocodile", Carries<Crocodile>()},
      {"Player/Dog", Carries<Dog>()},
      {"Player/Elephant", Carries<Elephant>()},
      {"Player/Giraffe", Carries<Giraffe>()},
      {"Player/Hippo", Carries<Hippo>()},
      {"Player/Lion", Carries<Lion>()},
      {"Player/Owl", Carries<Owl>()},
      {"Player/Rat", Carries<Rat>()},
      {"Player/TRex", Carries<TRax>()},
      {"Player/Triceratops", Carries<Triceratops>()},
      {"Player/Turtle", Carries<Turtle>()},
      {"Player/Velociraptor", Carries<Velociraptor>()},
      {"Player/Mosa", Carries<Mosa>()},
      {"Player/Pterodactyl", Carries<Pterodactyl>()},
      {"Player/TRaxBabe", Carries<TRaxBabe>()},
  };
  // The lobby forms the path from the member's animal: each one must be there.
  for (int value = 0; value < static_cast<int>(EPlayerType::Max); ++value) {
    // Max stands one past the last animal, and the enumerator's name is the last part of the path:
    // Crocodile gives "Player/Crocodile".
    const std::string path = "Player/" + std::string(EnumName(static_cast<EPlayerType>(value)));
    EXPECT_TRUE(Templates::Has(path)) << path;
  }
  // Sixteen avatars 1.2 apart stand from -9 to 9, side by side on the stage made with a width of
  // 20.
  float x = -9;
  for (const TemplateCase& c : cases) {
    GameObject& avatar = Show(c.path, {x, 1, 0});
    x += 1.2f;
    EXPECT_TRUE(c.carries(avatar)) << c.path;
    const auto* controller = avatar.GetComponent<AnimalController>();
    ASSERT_NE(controller, nullptr) << c.path;
    // The controller must drive the body and animator of its own object.
    EXPECT_EQ(controller->m_RigidBody.get(), avatar.GetComponent<Rigidbody>()) << c.path;
    EXPECT_EQ(controller->m_Animator.get(), avatar.GetComponent<Animator>()) << c.path;
    EXPECT_TRUE(avatar.GetComponent<Animator>()->HasParameter("SpecialAttack1Trigger")) << c.path;
    const auto* figure = avatar.transform().Find("Figure")->gameObject().GetComponent<SpriteRenderer>();
    EXPECT_TRUE(figure->sprite.valid()) << c.path;
  }
  // All of them drop onto the stage and stand there.
  engine.Step(1.5);
  for (const TemplateCase& c : cases) {
    // Cuts off the seven characters of "Player/": the instance of "Player/Cat" is found under the
    // name "Cat".
    const GameObject* avatar = GameObject::Find(std::string(c.path).substr(7));
    ASSERT_NE(avatar, nullptr) << c.path;
    EXPECT_NEAR(avatar->transform().position().y, 0, 0.02f) << c.path;
    EXPECT_TRUE(avatar->GetComponent<AnimalController>()->m_IsGrounded) << c.path;
  }
}

// An action, the simulated seconds to wait after it, and the pose the figure must then show.
struct PoseCase {
  const char* name;
  std::function<void(AnimalController&)> act;
  double after;
  const char* pose;
};

TEST_F(AvatarContentTest, TheFigureShowsWhatTheParametersSay) {
  // The waits choose the moment within an action. The same jump is still "jump" after 0.1 seconds
  // and "fall" after 0.9, a hit has gone back to "idle" after 3, and the dash is read after just
  // two frames of 0.02.
  const PoseCase cases[] = {
      {"standing", [](AnimalController&) {}, 0.1, "idle"},
      {"a button attack", [](AnimalController& a) { a.ButtonAttack6(); }, 0.1, "attack 6"},
      {"a combo step", [](AnimalController& a) { a.ComboAttack(); }, 0.1, "attack 1"},
      {"the special attack", [](AnimalController& a) { a.SpecialAttack(); }, 0.1, "special"},
      {"the ranged attack", [](AnimalController& a) { a.RangedAttack(); }, 0.1, "ranged"},
      {"a hit", [](AnimalController& a) { a.ButtonHitReact(); }, 0.1, "hit"},
      {"a dash", [](AnimalController& a) { a.StartDash(1); }, 0.04, "dash"},
      {"a jump", [](AnimalController& a) { a.ButtonJump(); }, 0.1, "jump"},
      {"the jump's way down", [](AnimalController& a) { a.ButtonJump(); }, 0.9, "fall"},
      {"death", [](AnimalController& a) { a.ButtonDeath(); }, 0.5, "dead"},
      {"back from death",
       [](AnimalController& a) {
         a.ButtonDeath();
         a.ButtonRevive();
       },
       0.1, "revive"},
      {"after a hit", [](AnimalController& a) { a.ButtonHitReact(); }, 3.0, "idle"},
  };
  for (const PoseCase& c : cases) {
    GameObject& avatar = Show("Player/Dog", {0, 0, 0});
    // Ten frames of standing on the stage come first, so that the action starts from a settled
    // animal.
    engine.Step(0.2);
    c.act(*avatar.GetComponent<AnimalController>());
    engine.Step(c.after);
    EXPECT_EQ(PuppetOf(avatar).pose(), c.pose) << c.name;
    Destroy(avatar);
    // A frame passes between removing one Dog and creating the next, so a case does not begin in
    // the frame that ended the last.
    engine.Frame();
  }
}

TEST_F(AvatarContentTest, TheFigureFacesTheWayTheAnimalTurnsAndStaysUpright) {
  GameObject& avatar = Show("Player/Crocodile", {0, 0, 0});
  engine.Frame();
  const auto& figure = *avatar.transform().Find("Figure")->gameObject().GetComponent<SpriteRenderer>();
  for (float yaw : {90.0f, 270.0f, 30.0f}) {
    avatar.transform().SetLocalEulerAngles({0, yaw, 0});
    engine.Frame();
    // Yaws of 90 and 30 mirror the sprite, 270 leaves it as drawn.
    EXPECT_EQ(figure.flipX, yaw < 180) << yaw;  // the art looks left
    const Vector3 up = figure.transform().rotation() * Vector3(0, 1, 0);
    // The figure has to undo its parent's turn: if it simply followed a yaw of 90, this vector
    // would lie along x and its z would be 0. The looser limit on up.y permits a tilt of up to
    // about 18 degrees.
    const Vector3 out = figure.transform().rotation() * Vector3(0, 0, 1);
    EXPECT_NEAR(up.y, 1, 0.05f) << yaw;
    EXPECT_NEAR(out.z, 1, 1e-4f) << yaw;  // still facing the camera
  }
}

TEST_F(AvatarContentTest, TheLobbysAttacksReachTheBabeOnly) {
  // With no babe on the stage nobody takes the attack, and the call says so.
  EXPECT_FALSE(PlayAvatarAttack(5));
  GameObject& cat = Show("Player/Cat", {-3, 0, 0});
  GameObject& babe = Show("Player/TRaxBabe", {3, 0, 0});
  engine.Frame();
  EXPECT_TRUE(PlayAvatarAttack(5));
  EXPECT_EQ(babe.GetComponent<Animator>()->GetInteger("Attack"), 5);
  EXPECT_TRUE(babe.GetComponent<AnimalController>()->m_IsStunned);
  EXPECT_EQ(cat.GetComponent<Animator>()->GetInteger("Attack"), 0);
}

TEST_F(AvatarContentTest, TheLobbyShowsTheMembersAnimalStillOnTheStageAndItsAttacksReachTheBabe) {
  SceneManager::Register("LobbyStage", [](Scene& scene) {
    scene.CreateGameObject("GameManager").AddComponent<GameManager>();
    // The stage is away from the origin, so an avatar left at (0, 0, 0) would be noticed.
    const AvatarStage stage = AddAvatarStage(scene, {4, -2, 0}, 10);
    auto& lobby = scene.CreateGameObject("Lobby").AddComponent<Main_Play_Lobby>();
    lobby.m_PlayerPivot = Ref<Transform>(stage.pivot);
    lobby.m_PlayAttack = [](int attack) { PlayAvatarAttack(attack); };
  });
  SceneManager::LoadScene("LobbyStage");
  engine.Frame();
  // The animal is chosen before SetPlayerAvatar, which turns the member's type into the template
  // to show.
  GameManager::Get()->m_PlayerInfo.animaltype = static_cast<int>(EPlayerType::Crocodile);
  auto& lobby = *GameObject::Find("Lobby")->GetComponent<Main_Play_Lobby>();
  lobby.SetPlayerAvatar();
  GameObject& shown = *GameObject::Find("Crocodile");
  GameObject& babe = Show("Player/TRaxBabe", {7, -2, 0});
  engine.Step(1.0);
  // A display model: on the pivot, where neither gravity nor the controller moves it.
  EXPECT_EQ(shown.transform().position(), Vector3(4, -2, 0));
  EXPECT_TRUE(shown.GetComponent<Rigidbody>()->isKinematic);
  EXPECT_TRUE(shown.GetComponent<Crocodile>()->m_IsGrounded);
  PointerEventData drag;
  // Dragging to the left turns the crocodile until it looks right, which shows as a mirrored
  // sprite.
  drag.delta = {-90, 0};
  lobby.OnDrag(drag);
  engine.Frame();
  EXPECT_TRUE(shown.transform().Find("Figure")->gameObject().GetComponent<SpriteRenderer>()->flipX);  // looks right
  // Its jump still shows: the figure hops in place.
  shown.GetComponent<Crocodile>()->ButtonJump();
  engine.Step(0.2);
  EXPECT_EQ(PuppetOf(shown).pose(), "jump");
  // The stage's top is at -2. The figure rises while the root stays on the pivot, so the hop is
  // made by the child alone.
  EXPECT_GT(shown.transform().Find("Figure")->position().y, -1.5f);
  EXPECT_EQ(shown.transform().position(), Vector3(4, -2, 0));

  lobby.PlayRandomAnimation();
  // The lobby picks the attack at random, so the test accepts the range 4 to 7 and checks that the
  // babe got it, not the animal shown.
  const int attack = babe.GetComponent<Animator>()->GetInteger("Attack");
  EXPECT_GE(attack, 4);
  EXPECT_LE(attack, 7);
  EXPECT_EQ(shown.GetComponent<Animator>()->GetInteger("Attack"), 0);
}

}  // namespace

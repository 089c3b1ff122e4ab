/*
 * Checks the small scene components one at a time, each test with its own Engine and only the
 * objects that the component needs. A test sets the component's fields, advances the clock by
 * frames or by seconds, and reads the effect on a sibling component, the active scene or the
 * captured log. Scene changes are looked at after a frame has run, since that is when a requested
 * load takes effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/log/LogCapture.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/scene/CharacterRoot.h"
#include "shell/scene/DontDestroyObj.h"
#include "shell/scene/LevelFiller.h"
#include "shell/scene/LoadScene.h"
#include "shell/scene/LoadingBar.h"
#include "shell/scene/LookAtCamera.h"
#include "shell/scene/Main_Screen.h"
#include "shell/scene/NumberFormat.h"
#include "shell/scene/SetCamera.h"
#include "shell/scene/SkyRotation.h"
#include "shell/scene/UIButtonScaleGame.h"

namespace {

// Scenes that only say who they are, for the components that open scenes.
void RegisterNamedScenes(std::initializer_list<const char*> names) {
  for (const char* name : names) SceneManager::Register(name, [](Scene&) {});
}

// Keeps the order of the log and drops everything but the text, so a test can compare whole
// sequences.
std::vector<std::string> Messages(const LogCapture& log) {
  std::vector<std::string> messages;
  for (const auto& line : log.Lines()) messages.push_back(line.message);
  return messages;
}

}  // namespace

// The values stand on both sides of the first separator. INT64_MIN is the hard one: its magnitude
// does not fit in a signed 64-bit integer, so simply negating it would overflow.
TEST(GroupedNumber, DigitsAreGroupedByThreeWithAtLeastOneDigit) {
  const struct {
    std::int64_t value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {12345, "12,345"},
      {1234567, "1,234,567"},
      {2147483647, "2,147,483,647"},
      {-1000, "-1,000"},
      {INT64_MIN, "-9,223,372,036,854,775,808"},
  };
  for (const auto& c : cases) EXPECT_EQ(GroupedNumber(c.value), c.text) << c.value;
}

// The scene type matters only to ChangeStage. The QuitGame and None rows name a scene as well, and
// it must not be opened.
TEST(UIButtonScaleGame, GrowsUnderThePointerAndActsOnItsTypeWhenReleasedOverIt) {
  struct Case {
    EButtonType type;
    ESceneType scene;
    const char* activeAfter;  // the active scene after the release
  };
  const Case cases[] = {
      {EButtonType::ChangeStage, ESceneType::Slot_12321, "Slot_12321"},
      {EButtonType::ChangeStage, ESceneType::Lobby, "Lobby"},
      {EButtonType::QuitGame, ESceneType::Slot_12321, "Here"},
      {EButtonType::None, ESceneType::Slot_3X5, "Here"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.type)) + " " + std::string(EnumName(c.scene)));
    // A new engine for each case, so a quit requested in one row cannot show up in the next.
    Engine engine;
    RegisterNamedScenes({"Here", "Lobby", "Slot_12321", "Slot_3X5"});
    SceneManager::LoadScene("Here");
    engine.Frame();
    GameObject& object = GameObject::Create("Button");
    object.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    auto& button = object.AddComponent<UIButtonScaleGame>();
    button.m_ButtonType = c.type;
    button.m_SceneType = c.scene;
    engine.Frame();

    button.OnPointerEnter({});
    // Growth is a factor of 1.03 on the object's own scale, not a fixed size: 2.0 becomes 2.06 and
    // the z of 1.0 becomes 1.03.
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 2.06f);
    EXPECT_FLOAT_EQ(object.transform().localScale().z, 1.03f);
    button.OnPointerExit({});
    // Compared exactly, because leaving must bring back the original scale and not a value divided
    // back with rounding.
    EXPECT_EQ(object.transform().localScale(), Vector3(2.0f, 2.0f, 1.0f));

    LogCapture log;
    button.OnPointerDown({});
    button.OnPointerUp({});
    button.OnPointerClick({});
    // Three pointer calls give exactly three lines; a further message from the button would fail
    // the comparison.
    EXPECT_EQ(Messages(log), (std::vector<std::string>{"Pressed !!", "Pressed !!", "OnMouseUp !!"}));
    engine.Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), c.activeAfter);
    EXPECT_EQ(engine.quitRequested(), c.type == EButtonType::QuitGame);
  }
}

// 20 frames a second: on the 60 fps manual clock each sprite shows for three frames, in list
// order, over and over.
TEST(CharacterRoot, FlipsThroughTheSpritesInOrderAtTwentyFramesASecondAndLoops) {
  Engine engine;
  GameObject& object = GameObject::Create("Character");
  auto& renderer = object.AddComponent<SpriteRenderer>();
  auto& book = object.AddComponent<CharacterRoot>();
  book.m_SpriteRenderer = renderer;
  for (float tag : {1.0f, 2.0f, 3.0f}) {
    Sprite sprite;
    sprite.pixelsPerUnit = tag;  // tells the sprites apart
    book.m_Sprite.push_back(sprite);
  }
  std::vector<float> shown;
  // One sprite lasts 1/20 s, which is three frames at 60 a second, so a round of three sprites
  // takes nine. Twenty-one frames are two full rounds and the first sprite of a third.
  for (int frame = 0; frame < 21; ++frame) {
    engine.Frame();
    shown.push_back(renderer.sprite.pixelsPerUnit);
  }
  const std::vector<float> expected{1, 1, 1, 2, 2, 2, 3, 3, 3, 1, 1, 1, 2, 2, 2, 3, 3, 3, 1, 1, 1};
  EXPECT_EQ(shown, expected);
}

TEST(CharacterRoot, AnEmptyListShowsNothingAndEnds) {
  Engine engine;
  GameObject& object = GameObject::Create("Character");
  auto& renderer = object.AddComponent<SpriteRenderer>();
  // A marker value: it is still there at the end only if the component never assigned a sprite.
  renderer.sprite.pixelsPerUnit = 42.0f;
  object.AddComponent<CharacterRoot>().m_SpriteRenderer = renderer;
  engine.RunFrames(10);
  EXPECT_EQ(renderer.sprite.pixelsPerUnit, 42.0f);
  // With nothing to flip through, the routine must finish; one that kept looping would still be
  // counted here.
  EXPECT_EQ(engine.routines().runningCount(), 0u);
}

// The position is minus the empty share times the width: a quarter full leaves 0.75 of 200, so x
// is -150. The starting x of 30 is replaced, not added to, while y keeps its 12.
TEST(LevelFiller, SlidesTheBarLeftByTheEmptyPartOfItsWidth) {
  const struct {
    float fill;
    float x;
  } cases[] = {{1.0f, 0.0f}, {0.0f, -200.0f}, {0.25f, -150.0f}, {0.5f, -100.0f}};
  Engine engine;
  GameObject& object = GameObject::Create("LevelBar");
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchoredRect({0.5f, 0.5f}, {30.0f, 12.0f}, {200.0f, 20.0f});
  auto& image = object.AddComponent<Image>();
  object.AddComponent<LevelFiller>();
  // One object serves all the rows, so each frame must work from the current fill and not from the
  // previous position.
  for (const auto& c : cases) {
    image.fillAmount = c.fill;
    engine.Frame();
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, c.x) << c.fill;
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 12.0f);
  }
}

TEST(LoadScene, OpensItsSceneAfterTheDelayWhileTheBarFillsWithTheWait) {
  Engine engine;
  RegisterNamedScenes({"Start", "2LoginScreen"});
  SceneManager::Register("Start", [](Scene& scene) {
    GameObject& object = scene.CreateGameObject("Loader");
    auto& loader = object.AddComponent<LoadScene>();
    loader.m_SceneName = "2LoginScreen";
    loader.m_DelayTime = 2.0f;
    auto& bar = object.AddComponent<LoadingBar>();
    // The bar reads its progress from the loader, so it shows the share of the delay that has
    // passed.
    bar.m_Loader = loader;
    bar.m_Fill = scene.CreateGameObject("Fill").AddComponent<Image>();
  });
  SceneManager::LoadScene("Start");
  engine.Frame();
  Image& fill = *GameObject::Find("Fill")->GetComponent<Image>();
  engine.Step(1.0);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Start");
  // One second of the two-second delay is half the bar; the tolerance of 0.02 stands for 0.04 s
  // and leaves room for the frame already run.
  EXPECT_NEAR(fill.fillAmount, 0.5f, 0.02f);
  // About 1.95 s have now passed: the bar is nearly full but the scene must not have changed yet.
  // The last step of 0.1 s crosses the two seconds.
  engine.Step(0.95);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Start");
  EXPECT_GT(fill.fillAmount, 0.95f);
  engine.Step(0.1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "2LoginScreen");
}

TEST(SkyRotation, TheSkyTurnsByGameTimeTimesItsSpeed) {
  Engine engine;
  GameObject& sky = GameObject::Create("Sky");
  auto& renderer = sky.AddComponent<SpriteRenderer>();
  auto& screen = GameObject::Create("Screen").AddComponent<Main_Screen>();
  screen.m_Sky = renderer;
  engine.Step(2.0);
  const float time = Time::time();
  EXPECT_GE(time, 1.9f);
  // The speed is 5 degrees a second without being set here, so after about two seconds the
  // parameter is near 10.
  EXPECT_FLOAT_EQ(renderer.material().GetFloat(kSkyRotationParameter), time * 5.0f);
  // The object turns the opposite way to the parameter: about 10 degrees there is about 350 here.
  EXPECT_NEAR(sky.transform().localEulerAngles().z, 360.0f - time * 5.0f, 0.01f);
  // Dropping to zero at once shows that the angle is worked out anew from the total time, not
  // added up frame by frame.
  screen.SkyboxSpeed = 0.0f;
  engine.Frame();
  EXPECT_FLOAT_EQ(renderer.material().GetFloat(kSkyRotationParameter), 0.0f);
}

TEST(DontDestroyObj, ItsObjectOutlivesTheSceneAndOthersDoNot) {
  Engine engine;
  SceneManager::Register("First", [](Scene& scene) {
    scene.CreateGameObject("Kept").AddComponent<DontDestroyObj>();
    scene.CreateGameObject("Dropped");
  });
  RegisterNamedScenes({"Second"});
  SceneManager::LoadScene("First");
  engine.Frame();
  SceneManager::LoadScene("Second");
  engine.RunFrames(2);
  // Both objects came from the first scene, so the component is the only thing that sets the kept
  // one apart.
  EXPECT_NE(GameObject::Find("Kept"), nullptr);
  EXPECT_EQ(GameObject::Find("Dropped"), nullptr);
}

// The forward axis ends up pointing at the camera: checked by turning the forward axis with the
// rotation the component set.
TEST(LookAtCamera, FacesTheMainCameraOnceOrEveryFrame) {
  for (const bool once : {true, false}) {
    SCOPED_TRACE(once ? "once" : "every frame");
    Engine engine;
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject.AddComponent<Camera>();
    GameObject& object = GameObject::Create("Sign");
    object.transform().SetPosition({10.0f, 0.0f, 0.0f});
    object.AddComponent<LookAtCamera>().lookOnlyOnAwake = once;
    engine.Frame();
    // Reads the rotation anew on each call, so it can be used before and after the camera moves.
    const auto facing = [&] { return object.transform().rotation() * Vector3(0.0f, 0.0f, 1.0f); };
    EXPECT_NEAR(glm::distance(facing(), glm::normalize(Vector3(-10.0f, 0.0f, -10.0f))), 0.0f, 1e-4f);

    // From the sign at (10, 0, 0) the camera is now straight ahead along z, so the direction is
    // (0, 0, 1). The one-time variant must keep the old diagonal.
    cameraObject.transform().SetPosition({10.0f, 0.0f, 20.0f});
    engine.Frame();
    const Vector3 expected = once ? glm::normalize(Vector3(-1.0f, 0.0f, -1.0f)) : Vector3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(glm::distance(facing(), expected), 0.0f, 1e-4f);
  }
}

TEST(SetCamera, GivesThePopupCanvasTheUiCameraAndLogsWhatIsMissing) {
  struct Case {
    const char* what;
    bool canvasObject, canvas, cameraObject, camera;
    const char* logged;  // the warning, "" when none
  };
  // The warnings are written out in full while the objects are named from the component's
  // constants, so changing a constant alone makes the rows fail.
  const Case cases[] = {
      {"both there", true, true, true, true, ""},
      {"no canvas object", false, false, true, true, "SetCamera: no scene object named \"CanvasOverlay(for popups)\""},
      {"no canvas on it", true, false, true, true, "SetCamera: \"CanvasOverlay(for popups)\" has no canvas"},
      {"no camera object", true, true, false, false, "SetCamera: no scene object named \"Game3DUICameraLeft\""},
      {"no camera on it", true, true, true, false, "SetCamera: \"Game3DUICameraLeft\" has no camera"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine engine;
    // Built as a scene, the component first: it looks for the objects once the scene is made.
    SceneManager::Register("Popups", [&c](Scene& scene) {
      scene.CreateGameObject("Stage").AddComponent<SetCamera>();
      if (c.canvasObject) {
        GameObject& object = scene.CreateGameObject(std::string(SetCamera::kCanvasObject));
        if (c.canvas) object.AddComponent<Canvas>();
      }
      if (c.cameraObject) {
        GameObject& object = scene.CreateGameObject(std::string(SetCamera::kCameraObject));
        if (c.camera) object.AddComponent<Camera>();
      }
    });
    LogCapture log;
    SceneManager::LoadScene("Popups");
    engine.Frame();
    const std::vector<std::string> messages = Messages(log);
    // With both objects there the log must be empty; otherwise the expected warning has to be
    // among the messages, and further ones are allowed.
    if (*c.logged == 0) {
      EXPECT_TRUE(messages.empty());
    } else {
      EXPECT_NE(std::find(messages.begin(), messages.end(), c.logged), messages.end())
          << ::testing::PrintToString(messages);
    }
    GameObject* canvasObject = GameObject::Find(SetCamera::kCanvasObject);
    const Canvas* canvas = canvasObject != nullptr ? canvasObject->GetComponent<Canvas>() : nullptr;
    // Without a canvas there is nothing that could hold a camera, so the warning is all there is
    // to check.
    if (canvas == nullptr) continue;
    GameObject* cameraObject = GameObject::Find(SetCamera::kCameraObject);
    const Camera* camera = cameraObject != nullptr ? cameraObject->GetComponent<Camera>() : nullptr;
    EXPECT_EQ(canvas->worldCamera.get(), camera);  // the camera, or still none
    if (camera != nullptr) {
      EXPECT_EQ(canvas->drawingCamera(), camera);
    }
  }
}

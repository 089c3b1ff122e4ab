/*
 * Drives scene loading, object lookup and template instantiation through a real engine. Tests
 * register builder functions, ask for a scene or a tree, and step the engine. The shared journal
 * then shows which lifecycle hooks ran and in what order. A load request is only queued, so its
 * effects are checked after a frame has run.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"

using Journal = std::vector<std::string>;

namespace {

// Two scenes, each with one recorded object, and a survivor created by the first.
struct SceneFixture : ::testing::Test {
  Journal journal;  // outlives the engine, whose shutdown still writes to it
  Engine engine;
  // Declared after the engine, so it is destroyed first and the reference is gone before the
  // engine shuts down.
  Ref<GameObject> survivor;

  void SetUp() override {
    // Registration order gives the build index: First is 0 and Second is 1, which is what
    // LoadScene(1) relies on.
    SceneManager::Register("First", [this](Scene& scene) {
      GameObject& a = scene.CreateGameObject("a");
      a.AddComponent<Recorder>(journal, "a");
      GameObject& keep = scene.CreateGameObject("keep");
      // The action is set after AddComponent has returned. That works only because Awake waits
      // until the whole builder is done; a hook run inside AddComponent would find onAwake empty
      // and keep would not survive.
      keep.AddComponent<Recorder>(journal, "keep").onAwake = [](Recorder& r) { DontDestroyOnLoad(r.gameObject()); };
      survivor = Ref<GameObject>(keep);
    });
    SceneManager::Register("Second",
                           [this](Scene& scene) { scene.CreateGameObject("b").AddComponent<Recorder>(journal, "b"); });
  }
};

}  // namespace

TEST_F(SceneFixture, HooksOfABuiltSceneRunAfterItsBuilderReturns) {
  Journal duringBuild;
  SceneManager::Register("Wired", [&](Scene& scene) {
    GameObject& a = scene.CreateGameObject("wired");
    a.AddComponent<Recorder>(journal, "w");
    duringBuild = journal;  // fields set after AddComponent must be visible to Awake
  });
  // True means the request was accepted, not that the scene is loaded.
  ASSERT_TRUE(SceneManager::LoadScene("Wired"));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");  // loads happen at the frame's end
  engine.Frame();
  EXPECT_TRUE(duringBuild.empty());
  // Start and Update are absent because the load comes at the end of the frame, after the point
  // where those hooks run.
  EXPECT_EQ(journal, (Journal{"w.Awake", "w.OnEnable"}));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Wired");
  // SetUp registered two scenes before this one, so the third gets index 2.
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 2);
}

TEST_F(SceneFixture, LoadDestroysEverythingButSurvivors) {
  SceneManager::LoadScene("First");
  engine.Frame();
  Ref<GameObject> a(GameObject::Find("a"));
  ASSERT_TRUE(a);
  SceneManager::LoadScene(1);
  engine.Frame();
  // The Ref turns false when its object is destroyed, so this asks about the dead object without
  // touching it.
  EXPECT_FALSE(a);
  EXPECT_TRUE(survivor);
  // DontDestroyOnLoad moved the object into the engine's persistent scene, which a load does not
  // clear.
  EXPECT_EQ(&survivor->scene(), &engine.persistentScene());
  EXPECT_NE(GameObject::Find("b"), nullptr);
  EXPECT_NE(GameObject::Find("keep"), nullptr);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.OnDestroy"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "keep.OnDestroy"), 0);
}

TEST_F(SceneFixture, UnknownSceneIsRefusedAndChangesNothing) {
  SceneManager::LoadScene("First");
  engine.Frame();
  EXPECT_FALSE(SceneManager::LoadScene("Lobby"));
  EXPECT_FALSE(SceneManager::LoadScene(7));
  // A refused background load still returns an operation, already done and marked failed, so code
  // that waits on isDone() ends.
  auto async = SceneManager::LoadSceneAsync("Nowhere");
  EXPECT_TRUE(async->isDone());
  EXPECT_TRUE(async->failed());
  // Gives a wrongly queued load the chance to show itself before the active scene is checked.
  engine.Frame();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
}

TEST_F(SceneFixture, BackgroundLoadHoldsActivationBack) {
  SceneManager::LoadScene("First");
  engine.Frame();
  auto async = SceneManager::LoadSceneAsync("Second");
  async->allowSceneActivation = false;
  EXPECT_FLOAT_EQ(async->progress(), 0.0f);
  engine.RunFrames(3);
  // 0.9 means built and waiting for permission; the last tenth is added only by activation.
  EXPECT_FLOAT_EQ(async->progress(), 0.9f);
  EXPECT_FALSE(async->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.Awake"), 0);  // built but asleep
  async->allowSceneActivation = true;
  // One frame is enough here, since the scene is already built and only has to be activated.
  engine.Frame();
  EXPECT_TRUE(async->isDone());
  EXPECT_FLOAT_EQ(async->progress(), 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.Awake"), 1);
}

TEST_F(SceneFixture, ASlowBackgroundLoadIsBuiltOnlyAfterItsLoadTime) {
  SceneManager::LoadScene("First");
  engine.Frame();
  engine.SetBackgroundLoadSeconds(0.5);
  auto async = SceneManager::LoadSceneAsync("Second");
  engine.Step(0.25);
  // 0.25 s of the 0.5 s load is half, and half of the 0.9 reserved for loading is 0.45.
  EXPECT_NEAR(async->progress(), 0.45f, 0.05f);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.Awake"), 0);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
  // Brings the elapsed time to 0.55 s, past the 0.5 s load time.
  engine.Step(0.3);
  EXPECT_TRUE(async->isDone()) << "activation was allowed all along: built and activated together";
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
}

TEST_F(SceneFixture, FindByNameAndPathAndType) {
  GameObject& canvas = GameObject::Create("Canvas");
  GameObject& panel = GameObject::Create("Panel");
  GameObject& button = GameObject::Create("Button");
  panel.transform().SetParent(&canvas.transform());
  button.transform().SetParent(&panel.transform());
  button.AddComponent<Recorder>(journal, "button");
  EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), &button);
  // A path may start below the root, but each further segment must name a direct child, so
  // Canvas/Button finds nothing.
  EXPECT_EQ(GameObject::Find("Panel/Button"), &button);
  EXPECT_EQ(GameObject::Find("Canvas/Button"), nullptr);
  EXPECT_EQ(canvas.GetComponentInChildren<Recorder>(), button.GetComponent<Recorder>());
  // Button's own flag is untouched; it counts as inactive because its parent is.
  panel.SetActive(false);
  EXPECT_EQ(GameObject::Find("Button"), nullptr);  // only active objects are found
  EXPECT_EQ(canvas.GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(canvas.GetComponentInChildren<Recorder>(true), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().FindObjectsOfType<Recorder>(true).size(), 1u);
}

TEST_F(SceneFixture, TemplatesBuildFreshTreesAndWakeThemWhenComplete) {
  // Numbers the captions, so the journal can tell one built tree from the next.
  int built = 0;
  Templates::Register("Popups/Window", [&](Scene& scene) -> GameObject& {
    GameObject& root = scene.CreateGameObject("Window");
    GameObject& caption = scene.CreateGameObject("caption");
    caption.transform().SetParent(&root.transform());
    caption.AddComponent<Recorder>(journal, "caption" + std::to_string(++built));
    EXPECT_TRUE(journal.empty());  // nothing wakes while the tree is half built
    return root;
  });
  GameObject& parent = GameObject::Create("Canvas");
  GameObject* first = Templates::Instantiate("Popups/Window", &parent.transform());
  ASSERT_NE(first, nullptr);
  // The hooks have run by the time Instantiate returns, with no frame in between.
  EXPECT_EQ(journal, (Journal{"caption1.Awake", "caption1.OnEnable"}));
  // The builder expects an empty journal on every run, so the first tree's entries must go before
  // the second is built.
  journal.clear();
  GameObject* second = Templates::Instantiate("Popups/Window");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->transform().parent(), &parent.transform());
  EXPECT_EQ(second->transform().parent(), nullptr);
  EXPECT_EQ(Templates::Instantiate("Popups/Missing"), nullptr);
}

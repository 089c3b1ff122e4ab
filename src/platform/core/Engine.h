#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/event/ChangeEvent.h"
#include "platform/input/InputChannel.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/random/RandomSource.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/settings/SettingsStore.h"
#include "platform/time/Clock.h"
#include "platform/tween/TweenManager.h"
#include "platform/web/WebClient.h"

class Component;
class GameObject;
class Scene;

// What the presentation layer plugs into the frame loop: reading input before the frame,
// drawing after LateUpdate, and the immediate-mode GUI pass around OnGUI.
class FramePresenter {
public:
  virtual ~FramePresenter() = default;
  virtual void PollInput() {}
  virtual void Render() {}
  virtual void BeginGui() {}
  virtual void EndGui() {}
  virtual void Present() {}
};

// The frame loop and owner of every scene. One engine exists at a time; Engine::Current()
// is it. Per frame: input, fixed steps (each FixedUpdate, then physics), Update, web requests, timed routines, tweens, LateUpdate,
// render, OnGUI, end-of-frame routines, deferred destroys, pending scene load.
class Engine {
public:
  explicit Engine(std::unique_ptr<Clock> clock = nullptr);  // default: manual clock, 1/60 s
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  void Frame();
  void RunFrames(int count);
  // Runs frames until at least `seconds` of game time have passed.
  void Step(double seconds);

  Clock& clock() { return *clock_; }
  RoutineScheduler& routines() { return routines_; }
  TweenManager& tweens() { return tweens_; }
  TweenRegistry& tweenRegistry() { return tweenRegistry_; }
  RandomSource& random() { return random_; }
  InputChannel& input() { return input_; }
  WebClient& web() { return web_; }
  PhysicsWorld& physics() { return physics_; }
  // The stored settings of this run (Settings' static calls reach it). Starts empty and in
  // memory; the app opens it on the settings file. Written at the end of each frame that
  // changed it, and closed (written) after the scenes when the engine ends.
  SettingsStore& settings() { return settings_; }
  void SetPresenter(FramePresenter* presenter) { presenter_ = presenter; }
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Raised each time a loaded scene has replaced the active one, after its objects woke and
  // were enabled and before their first Start.
  ChangeEvent<Scene&> sceneLoaded;

  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  // Where GameObject::Create puts new objects: the scene being built, else the active scene.
  Scene& creationScene();
  GameObject* Find(std::string_view nameOrPath) const;
  std::vector<Scene*> loadedScenes() const;

  // Scene registry and loading (SceneManager forwards here).
  void RegisterScene(std::string name, SceneBuilder builder);
  int FindScene(std::string_view name) const;  // build index or -1
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  const std::string& sceneName(int buildIndex) const { return scenes_[static_cast<size_t>(buildIndex)].name; }
  bool RequestLoad(int buildIndex, std::shared_ptr<AsyncOperation> async);
  // Game seconds a background load takes before its scene is built (0, the default: built at the
  // end of the frame that asked). Stands in for a device's slow loads in headless runs and tests;
  // the load's progress climbs evenly towards 0.9 meanwhile.
  void SetBackgroundLoadSeconds(double seconds) { backgroundLoadSeconds_ = seconds > 0.0 ? seconds : 0.0; }

  // Template registry (Templates forwards here).
  void RegisterTemplate(std::string path, TemplateFactory factory);
  bool HasTemplate(std::string_view path) const;
  GameObject* InstantiateTemplate(std::string_view path, Transform* parent);

  // Called by the object model.
  void OnObjectCreated(GameObject& object);
  void QueueStart(Component& component);
  void EndOwnedWork(Component& component);
  void ScheduleDestroy(GameObject& object, float delaySeconds);
  void ScheduleDestroy(Component& component, float delaySeconds);
  void MakePersistent(GameObject& root);

private:
  struct RegisteredScene {
    std::string name;
    SceneBuilder builder;
  };
  struct PendingDestroy {
    Ref<GameObject> object;
    Ref<Component> component;
    double due;
  };
  struct PendingLoad {
    int buildIndex = -1;
    std::shared_ptr<AsyncOperation> async;  // null for an immediate load
    std::unique_ptr<Scene> staged;          // built, waiting for activation
    double requestedAt = 0.0;               // game time of the request
  };

  template <class Fn>
  void ForEachRunning(Fn&& fn);
  void RunStarts();
  void RunFixedSteps(double frameDelta);
  void ProcessDestroys();
  void FreeDeadObjects();
  void ProcessSceneLoad();
  std::unique_ptr<Scene> BuildScene(int buildIndex);
  void ActivateScene(std::unique_ptr<Scene> scene);

  std::unique_ptr<Clock> clock_;
  // Declared before the scenes so both outlive every component's teardown.
  RoutineScheduler routines_;
  // Before the engine's own manager, which joins it, so it outlives every manager.
  TweenRegistry tweenRegistry_;
  TweenManager tweens_{tweenRegistry_};
  RandomSource random_;
  InputChannel input_;
  // Before the scenes, so components that store settings while they are torn down still reach it.
  SettingsStore settings_;
  // Before the scenes: a component's teardown may still hold requests.
  WebClient web_;
  // Before the scenes, so bodies and colliders leave it as they are torn down.
  PhysicsWorld physics_;
  FramePresenter* presenter_ = nullptr;
  bool quitRequested_ = false;
  double backgroundLoadSeconds_ = 0.0;
  double fixedAccumulator_ = 0;

  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  Scene* building_ = nullptr;
  std::vector<RegisteredScene> scenes_;
  std::map<std::string, TemplateFactory, std::less<>> templates_;
  std::unique_ptr<PendingLoad> pendingLoad_;

  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<Component>> startBatch_;
  std::vector<PendingDestroy> pendingDestroy_;
  std::vector<GameObject*> spawning_;
  std::vector<size_t> spawnDepthStack_;
};

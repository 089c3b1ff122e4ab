#include "slot_ui/lobby/SceneLoader.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Singleton.h"
#include "platform/log/Debug.h"
#include "platform/routine/Waits.h"
#include "platform/time/Time.h"
#include "slot_ui/lobby/SimpleSlider.h"
#include "slot_ui/popups/GuiFader.h"

namespace Zelto {
namespace {

// The engine's progress of a background load once the scene is built and waits for activation.
constexpr float kBuiltProgress = 0.9f;

}  // namespace

SceneLoader* SceneLoader::instance = nullptr;

void SceneLoader::Awake() { ClaimSingleton<SingletonPolicy::FirstWinsDestroyNewcomer>(instance, this); }

void SceneLoader::OnDestroy() { ReleaseSingleton(instance, this); }

bool SceneLoader::IsLoading() const {
  Engine* engine = Engine::Current();
  return engine != nullptr && engine->routines().IsRunning(loading_);
}

void SceneLoader::LoadScene(int scene) { LoadScene(scene, ProgressAction{}, Action{}); }

void SceneLoader::LoadScene(int scene, Action completeCallBack) {
  LoadScene(scene, ProgressAction{}, std::move(completeCallBack));
}

void SceneLoader::LoadScene(int scene, ProgressAction progresUpdate, Action completeCallBack) {
  if (IsLoading()) {
    Debug::LogWarning("SceneLoader: a scene is loading already; scene " + std::to_string(scene) + " is not loaded");
    return;
  }
  loading_ = StartRoutine(Loading(scene, std::move(progresUpdate), std::move(completeCallBack)));
}

void SceneLoader::LoadScene(std::string_view sceneName) {
  const int index = Engine::Current()->FindScene(sceneName);
  if (index < 0) {
    Debug::LogError("SceneLoader: no scene named '" + std::string(sceneName) + "'");
    return;
  }
  LoadScene(index);
}

void SceneLoader::ReLoadCurrentScene() { LoadScene(SceneManager::GetActiveScene().buildIndex()); }

Routine SceneLoader::Loading(int scene, ProgressAction progresUpdate, Action completeCallBack) {
  float approximateLoadTime = kApproximateLoadTime;
  double loadTime = 0.0;
  int step = 0;
  loadProgress = 0.0f;
  // Looked up at each use: the bar may go while the routine waits.
  auto showProgress = [this] {
    if (SimpleSlider* bar = showLoader ? simpleSlider.get() : nullptr) bar->SetValue(loadProgress);
  };
  showProgress();

  if (GuiFader* screen = showLoader ? LoadGroup.get() : nullptr) {
    screen->gameObject().SetActive(true);
    // Shared with the animation's callback, which may outlive this routine.
    auto opened = std::make_shared<bool>(false);
    screen->ShowAnimation([opened] { *opened = true; });
    while (!*opened) co_await NextFrame();
  }

  const std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(scene);
  load->allowSceneActivation = false;
  double lastStep = Time::timeAsDouble();

  while (true) {
    if (load->isDone() || loadProgress >= kActivationProgress) {
      if (!load->isDone() && !load->allowSceneActivation) {
        // The bar is nearly full but the scene is not built yet: hold it until it is.
        while (!load->isDone() && load->progress() < kBuiltProgress) co_await NextFrame();
        if (!load->isDone()) load->allowSceneActivation = true;
      }
      break;
    }

    const double now = Time::timeAsDouble();
    loadTime += now - lastStep;
    lastStep = now;
    step = std::min(step + 1, kSteps);
    // Counted in whole steps: adding 0.01 a hundred times in floats falls short of 0.99.
    loadProgress = static_cast<float>(step) / static_cast<float>(kSteps);
    showProgress();

    if (loadTime >= approximateLoadTime / 2.0f) {
      if (load->progress() < 0.5f) approximateLoadTime *= 1.1f;
      if (load->progress() > 0.5f) approximateLoadTime /= 1.1f;
    }

    const bool activate =
        load->progress() >= kBuiltProgress && !load->allowSceneActivation && loadProgress >= kActivationProgress;
    if (activate) load->allowSceneActivation = true;
    if (progresUpdate) progresUpdate(loadProgress);
    // The scene replaces this one at the end of this frame: finish now rather than after a wait
    // that would never end.
    if (activate) break;
    co_await WaitSeconds(approximateLoadTime / static_cast<float>(kSteps));
  }

  if (GuiFader* screen = showLoader ? LoadGroup.get() : nullptr) screen->HideAnimation({});
  if (completeCallBack) completeCallBack();
}

}  // namespace Zelto

#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace Zelto {

class GuiFader;
class SimpleSlider;

// A loading screen: loads a scene in the background while its bar advances in 100 steps of
// 0.01, about a second in all, and lets the new scene replace this one only once the bar is
// nearly full, so the bar is seen to fill however fast the scene loads.
//
// The steps are spaced by an approximate load time of 1 s that adapts once half of it has gone:
// slower while the engine's load is below half done, faster once it is past. The loading screen
// (LoadGroup, a window fader) opens before the load starts and its closing animation starts
// when the loader is done. When the bar reaches 0.99 before the engine has built the scene, the
// loader holds the bar there and waits frame by frame for the build, then lets it activate:
// every load that did not fail ends with the scene allowed to replace this one.
//
// The new scene replaces this one at the end of the frame in which activation is allowed, which
// ends this component and its routine: so the closing animation and the completion action run
// in that same frame, just before. A load that fails (no such scene, or superseded by another
// load) ends the routine the same way, with the engine's error in the log.
//
// One load at a time: a request while one runs is refused with a warning (a double tap on a
// button must not start two). The first loader created is Instance(); a later one destroys its
// own object.
class SceneLoader final : public Component {
public:
  using Action = std::function<void()>;
  using ProgressAction = std::function<void(float)>;

  static constexpr int kSteps = 100;
  static constexpr float kApproximateLoadTime = 1.0f;
  static constexpr float kActivationProgress = 0.99f;

  static SceneLoader* Instance() { return instance; }

  Ref<SimpleSlider> simpleSlider;
  Ref<GuiFader> LoadGroup;
  bool showLoader = true;  // show the bar and the loading screen
  float loadProgress = 0.0f;

  // By build index; progresUpdate receives the bar's value after each step.
  void LoadScene(int scene);
  void LoadScene(int scene, Action completeCallBack);
  void LoadScene(int scene, ProgressAction progresUpdate, Action completeCallBack);
  // By name: an unknown name is logged and nothing starts.
  void LoadScene(std::string_view sceneName);
  void ReLoadCurrentScene();

  bool IsLoading() const;

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  Routine Loading(int scene, ProgressAction progresUpdate, Action completeCallBack);

  static SceneLoader* instance;
  RoutineHandle loading_;
};

}  // namespace Zelto

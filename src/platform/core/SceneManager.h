#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Scene;

// Builds a scene's content: creates its objects and components and wires them. Hooks of the
// new objects run only after the builder returns (and, for a background load, on activation).
using SceneBuilder = std::function<void(Scene&)>;

// Progress of a background scene load.
class AsyncOperation {
public:
  float progress() const { return progress_; }  // 0.9 once built and waiting for activation, 1 when done
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  // While false, a built scene waits before it replaces the current one.
  bool allowSceneActivation = true;

private:
  friend class Engine;
  float progress_ = 0.0f;
  bool done_ = false;
  bool failed_ = false;
};

// Scenes by name and build index (the order of registration). Loads take effect at the end
// of the current frame; an unknown scene is reported in the log and changes nothing.
class SceneManager {
public:
  static void Register(std::string name, SceneBuilder builder);
  static bool HasScene(std::string_view name);
  static int sceneCountInBuildSettings();
  static std::string SceneNameByBuildIndex(int buildIndex);

  static bool LoadScene(std::string_view name);
  static bool LoadScene(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

  static Scene& GetActiveScene();
};

#include "app/Application.h"

#include <csignal>
#include <iostream>
#include <system_error>

#include "app/CommandLine.h"
#include "content/GameContent.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/resources/Resources.h"
#include "platform/settings/Settings.h"
#include "platform/time/Time.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

std::string KnownScenes() {
  std::string names;
  for (int i = 0; i < SceneManager::sceneCountInBuildSettings(); ++i) {
    names += (i > 0 ? ", " : "") + SceneManager::SceneNameByBuildIndex(i);
  }
  return names;
}

std::unique_ptr<Clock> MakeClock(const AppOptions& options) {
  if (options.headless) return std::make_unique<ManualClock>(1.0 / options.fps);
  return std::make_unique<RealClock>();
}

}  // namespace

int RunApplication(int argc, char** argv) {
  auto parsed = ParseCommandLine(std::vector<std::string>(argv, argv + argc));
  if (auto* exit = std::get_if<AppExit>(&parsed)) {
    (exit->code == 0 ? std::cout : std::cerr) << exit->message << "\n";
    return exit->code;
  }
  const AppOptions& options = std::get<AppOptions>(parsed);

  std::error_code error;
  std::filesystem::create_directories(options.dataDir, error);
  if (error) {
    std::cerr << "slots: cannot create the data directory " << options.dataDir << ": " << error.message() << "\n";
    return 1;
  }
  if (options.assetsDir == SLOTS_ASSETS_DIR) {
    Resources::SetRoots({options.assetsDir, SLOTS_BUILT_ASSETS_DIR});
  } else {
    Resources::SetRoots({options.assetsDir});
  }
  Settings::Open(options.dataDir / "settings.json");

  int code = 0;
  {
    Engine engine(MakeClock(options));
    Time::SetTargetFrameRate(options.headless ? 0 : options.fps);
    RegisterGameContent();
    const std::string scene = options.scene.empty() ? kStartSceneName : options.scene;
    if (!SceneManager::HasScene(scene)) {
      std::cerr << "slots: unknown scene '" << scene << "'. Known scenes: " << KnownScenes() << "\n";
      code = 2;
    } else {
      SceneManager::LoadScene(scene);
      std::signal(SIGINT, RequestStop);
      std::signal(SIGTERM, RequestStop);
      for (int frame = 0; !engine.quitRequested() && stopRequested == 0; ++frame) {
        if (options.frames && frame >= *options.frames) break;
        engine.Frame();
      }
    }
  }
  Settings::Close();
  return code;
}

#include "app/Application.h"

#include <csignal>
#include <iostream>
#include <optional>
#include <system_error>

#include "app/ArtSheetFile.h"
#include "app/CommandLine.h"
#include "app/Display.h"
#include "app/EmbeddedServer.h"
#include "content/GameContent.h"
#include "content/art/ArtDiskCache.h"
#include "content/art/GameArt.h"
#include "content/debug/toolkit/ToolkitScene.h"
#include "net/NetworkManager.h"
#include "platform/automation/Script.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/resources/Resources.h"
#include "platform/sdl/ArtRasterizer.h"
#include "platform/settings/Settings.h"
#include "platform/time/ServerTimeClock.h"
#include "platform/time/Time.h"
#include "slot/history/HistoryCsv.h"
#include "slot/history/SpinHistory.h"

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

std::optional<std::vector<ScriptCommand>> LoadScript(const std::filesystem::path& file) {
  auto parsed = LoadScriptFile(file);
  if (!parsed) {
    std::cerr << "slots: cannot play the script: " << parsed.Error().ToString() << "\n";
    return std::nullopt;
  }
  return std::move(parsed).Value();
}

// This run's log lines go to slots.log in the data directory; the previous run's log is kept
// beside it as slots.previous.log, so the file never grows past one run.
void OpenLogFile(const std::filesystem::path& dataDir) {
  const std::filesystem::path file = dataDir / "slots.log";
  std::error_code ignored;  // no log yet, or one that cannot be moved: it is appended to then
  std::filesystem::rename(file, dataDir / "slots.previous.log", ignored);
  Debug::SetLogFile(file);
}

// Runs frames until the player quits, the frame budget is spent or the script ends.
// Returns the exit code.
int RunFrames(Engine& engine, const AppOptions& options, ScriptRunner* script) {
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  for (int frame = 0; !engine.quitRequested() && stopRequested == 0; ++frame) {
    if (options.frames && frame >= *options.frames) {
      if (script != nullptr) {
        std::cerr << "slots: the script did not finish within " << *options.frames << " frames\n";
        return 1;
      }
      break;
    }
    if (script != nullptr) {
      const ScriptStatus status = script->BeforeFrame();
      if (status == ScriptStatus::Failed) return 1;
      if (status == ScriptStatus::Finished) break;
    }
    engine.Frame();
  }
  return 0;
}

// Without --server-url the game serves itself: the embedded server keeps its file in the data
// directory. A server that cannot start leaves the game running with no server address, so every
// operation fails as a network failure instead of reaching whatever else holds an old port.
std::unique_ptr<EmbeddedServer> StartEmbeddedServer(const AppOptions& options) {
  if (!options.serverUrl.empty()) return nullptr;
  const std::filesystem::path database = options.dataDir / "server.sqlite";
  auto started = EmbeddedServer::Start(database);
  if (!started) {
    Debug::LogError("The embedded game server did not start, so sign-in and the account records will fail: " +
                    started.Error().ToString());
    return nullptr;
  }
  Debug::Log("The embedded game server listens at " + (*started)->BaseUrl() + ", its data in " + database.string());
  return std::move(started).Value();
}

}  // namespace

int RunApplication(int argc, char** argv) {
  auto parsed = ParseCommandLine(std::vector<std::string>(argv, argv + argc));
  if (auto* exit = std::get_if<AppExit>(&parsed)) {
    (exit->code == 0 ? std::cout : std::cerr) << exit->message << "\n";
    return exit->code;
  }
  const AppOptions& options = std::get<AppOptions>(parsed);
  // The terminal gets warnings and errors; the debug lines of normal play only on request.
  Debug::SetStderrShowsLogs(options.verbose);

  if (!options.artSheet.empty()) {
    Engine engine;  // the kit registers its sprites with the running engine's texture store
    const auto written = WriteArtSheet(options.artSheet);
    if (written) return 0;
    std::cerr << "slots: " << written.Error().ToString() << "\n";
    return 1;
  }

  std::error_code error;
  std::filesystem::create_directories(options.dataDir, error);
  if (error) {
    std::cerr << "slots: cannot create the data directory " << options.dataDir << ": " << error.message() << "\n";
    return 1;
  }
  OpenLogFile(options.dataDir);
  const std::filesystem::path historyFile = options.dataDir / "history.sqlite";
  if (!options.exportHistory.empty()) {
    if (const auto exported = Zelto::ExportHistoryCsv(historyFile, options.exportHistory); !exported) {
      std::cerr << "slots: cannot export the spin history: " << exported.Error().ToString() << "\n";
      return 1;
    }
    std::cout << "slots: the spin history is in " << options.exportHistory.string() << "\n";
    return 0;
  }
  if (options.assetsDir == SLOTS_ASSETS_DIR) {
    Resources::SetRoots({options.assetsDir, SLOTS_BUILT_ASSETS_DIR});
  } else {
    Resources::SetRoots({options.assetsDir});
  }

  // Timed gifts are measured on the wall clock: once the game server has answered, it runs from
  // the server's time, so moving the device clock neither brings a reward early nor delays it.
  SetWallClock(std::make_shared<ServerTimeClock>(std::make_shared<SystemWallClock>()));
  int code = 0;
  // Outlives the engine: the scenes' teardown may still send requests to it.
  const std::unique_ptr<EmbeddedServer> server = StartEmbeddedServer(options);
  // Outlives the engine too: a spin that settles as the game quits is still written.
  Zelto::SpinHistory history(historyFile);
  const Zelto::ScopedSpinHistory installedHistory(history);
  {
    // The scenes' art comes from the SDL rasterizer, which needs no display: headless runs draw
    // the same sprites as the window. What it draws is kept in the data directory, so a start
    // reads the art of earlier runs back instead of drawing it again.
    ArtRasterizer rasterizer;
    ArtDiskCache art(rasterizer, options.dataDir / "art-cache");
    ScopedArtSource installedArt(art);
    Engine engine(MakeClock(options));
    // Closed (written) by the engine after its scenes, whose teardown may still store values.
    engine.settings().Open(options.dataDir / "settings.json");
    // The command line decides the server of every run; a stored address is never used stale.
    Settings::SetString(NetworkManager::kUrlKey, server ? server->BaseUrl() : options.serverUrl);
    Time::SetTargetFrameRate(options.headless ? 0 : options.fps);
    RegisterGameContent();
    RegisterToolkitFixture();
    const std::string scene = options.scene.empty() ? kStartSceneName : options.scene;
    std::optional<std::vector<ScriptCommand>> commands;
    if (!options.script.empty()) commands = LoadScript(options.script);
    auto display = Display::Open(engine, options.headless, options.width, options.height);
    if (!SceneManager::HasScene(scene)) {
      std::cerr << "slots: unknown scene '" << scene << "'. Known scenes: " << KnownScenes() << "\n";
      code = 2;
    } else if (!display) {
      std::cerr << "slots: cannot open the " << (options.headless ? "off-screen surface" : "window")
                << " (see the log above)\n";
      code = 1;
    } else if (!options.script.empty() && !commands) {
      code = 1;
    } else {
      SceneManager::LoadScene(scene);
      std::optional<ScriptRunner> runner;
      if (commands) runner.emplace(std::move(*commands), options.script.string(), *display, std::cerr);
      code = RunFrames(engine, options, runner ? &*runner : nullptr);
      if (!options.screenshot.empty()) {
        if (const auto shot = display->Screenshot(options.screenshot); !shot) {
          std::cerr << "slots: " << shot.Error().ToString() << "\n";
          code = code == 0 ? 1 : code;
        }
      }
    }
  }
  SetWallClock(nullptr);
  return code;
}

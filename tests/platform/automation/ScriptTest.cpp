/*
 * Tests the script language in two stages. ParseScript and LoadScriptFile turn text into commands,
 * or into an error that names the line or file; ScriptRunner then carries the commands out between
 * engine frames. The Play helper is the frame loop: it asks the runner before each frame whether
 * to go on, counts the frames, and returns the final status with the error text. Most runner tests
 * compare that outcome with the script they gave.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>

#include "platform/automation/Script.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/fs/ScratchDir.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderLayer.h"
#include "platform/settings/Settings.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/web/WebClient.h"
#include "platform/web/WebRequest.h"
#include "support/LoopbackPeer.h"

namespace {

// A parse error is recorded as a test failure and an empty list returned, so callers check the
// size before indexing when they want a clean report.
std::vector<ScriptCommand> Parse(std::string_view text) {
  auto parsed = ParseScript(text);
  if (!parsed) {
    ADD_FAILURE() << parsed.Error().ToString();
    return {};
  }
  return *parsed;
}

// Refuses every screenshot, which lets a test see how the runner reports a host that fails.
class NoScreen : public ScriptHost {
public:
  Result<void> Screenshot(const std::filesystem::path&) override { return Error("no screen in this test"); }
};

// If status is still Running, the script did not end within the frame limit.
struct Outcome {
  ScriptStatus status;
  int frames;
  std::string errors;
};

// frames counts engine frames, not commands, so commands that finish without needing a frame do
// not add to it. The file name given to the runner is what error messages start with.
Outcome Play(Engine& engine, std::string_view text, int maxFrames = 1000) {
  NoScreen host;
  std::ostringstream errors;
  ScriptRunner runner(Parse(text), "test.script", host, errors);
  int frames = 0;
  ScriptStatus status = ScriptStatus::Running;
  // The runner gets its turn before each frame. A script that finishes or fails there ends the
  // loop without running another frame.
  while ((status = runner.BeforeFrame()) == ScriptStatus::Running && frames < maxFrames) {
    engine.Frame();
    ++frames;
  }
  return {status, frames, errors.str()};
}

}  // namespace

TEST(Script, ParsesCommandsKeepingTheRestOfTheLine) {
  const auto commands = Parse(
      "# a comment\n\nscene Slot_3X5\n  expect-text Canvas/InfoText  Good luck, player! \n"
      "hold spinButton 2.5\nsetting-int zt_volume -3\n");
  ASSERT_EQ(commands.size(), 4u);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(commands[1].name, "Canvas/InfoText");
  // The blanks around the remaining text are dropped, but those inside it stay.
  EXPECT_EQ(commands[1].rest, "Good luck, player!");
  EXPECT_EQ(commands[2].rest, "2.5");
  EXPECT_EQ(commands[3].rest, "-3");
}

TEST(Script, RejectsMalformedLinesWithTheirNumber) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"jump now", 1},        {"wait", 1},          {"wait -1", 1},          {"frames x", 1},
      {"\nclick", 2},         {"hold spin", 1},     {"expect-text Info", 1}, {"scene a b", 1},
      {"setting-int k x", 1}, {"wait 1\nfly 2", 2},
  };
  for (const auto& [text, line] : cases) {
    auto parsed = ParseScript(text);
    ASSERT_FALSE(parsed) << text;
    EXPECT_EQ(parsed.Error().line, line) << text;
  }
}

TEST(Script, NumbersOutOfRangeOrOfTheWrongKindAreRefusedNamingTheLine) {
  // Each command has its own range: seed must fit 32 unsigned bits, setting-int 32 signed bits,
  // and 1e39 is beyond the largest float, about 3.4e38. Whole-number commands refuse 2.7 instead
  // of cutting it to 2.
  const char* const cases[] = {
      "frames 1e20",
      "frames inf",
      "frames 2.7",
      "frames 1000000001",
      "frames -1",
      "frames 99999999999999999999",
      "seed 1e20",
      "seed -1",
      "seed 4294967296",
      "seed 2.7",
      "setting-int k 1e20",
      "setting-int k nan",
      "setting-int k 2.7",
      "setting-int k 2147483648",
      "setting-int k -2147483649",
      "setting-float k nan",
      "setting-float k inf",
      "setting-float k 1e39",
      "wait 1e20",
      "wait inf",
      "wait nan",
      "wait 86401",
      "wait-network 601",
      "wait-network -1",
      "hold spinButton 1e300",
      "hold spinButton nan",
  };
  for (const char* text : cases) {
    auto parsed = ParseScript(std::string("frames 1\n") + text);
    ASSERT_FALSE(parsed) << text;
    EXPECT_EQ(parsed.Error().line, 2) << text;
  }
}

TEST(Script, NumbersAtTheEdgesOfTheirRangesAreKept) {
  // A command fills either integer or real; the other is expected to stay 0. integer is 64 bits
  // wide, so the largest seed, 4294967295, fits beside negative settings.
  struct Case {
    const char* text;
    std::int64_t integer;
    double real;
  };
  const Case cases[] = {
      {"frames 0", 0, 0},
      {"frames 1000000000", 1000000000, 0},
      {"seed 4294967295", 4294967295, 0},
      {"setting-int k -2147483648", -2147483648LL, 0},
      {"setting-int k 2147483647", 2147483647, 0},
      {"setting-float k -1.5e38", 0, -1.5e38},
      {"wait 86400", 0, 86400},
      {"hold spinButton 0.25", 0, 0.25},
  };
  for (const Case& c : cases) {
    const auto commands = Parse(c.text);
    ASSERT_EQ(commands.size(), 1u) << c.text;
    EXPECT_EQ(commands[0].integer, c.integer) << c.text;
    EXPECT_EQ(commands[0].real, c.real) << c.text;
  }
}

TEST(Script, FileIsARegularFileWithinTheSizeLimit) {
  ScratchDir dir;
  const auto pipe = dir / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);  // no writer: opening it would block
  // One byte over the limit. The content is a single comment line, so size alone is what makes
  // this file fail.
  ScratchDir::WriteFile(dir / "large.script", std::string(kMaxScriptBytes + 1, '#'));
  ScratchDir::WriteFile(dir / "bad.script", "frames 1\nframes inf\n");
  struct Case {
    std::filesystem::path file;
    const char* problem;
  };
  // /dev/zero never ends and the pipe never delivers, so the file type has to be checked before
  // reading. Each message must name the file as well as the problem.
  const Case refused[] = {
      {"/dev/zero", "not a regular file"},
      {pipe, "not a regular file"},
      {dir.path(), "not a regular file"},
      {dir / "missing.script", "No such file"},
      {dir / "large.script", "larger than the limit of 1048576 bytes"},
      {dir / "bad.script", "frames:"},
  };
  for (const Case& c : refused) {
    auto loaded = LoadScriptFile(c.file);
    ASSERT_FALSE(loaded) << c.file;
    const std::string message = loaded.Error().ToString();
    EXPECT_NE(message.find(c.file.string()), std::string::npos) << message;
    EXPECT_NE(message.find(c.problem), std::string::npos) << message;
  }

  // "\nframes 2" is 9 bytes, so the file is exactly kMaxScriptBytes long and must be accepted. The
  // command sits at the very end, which shows that the file was read in full.
  ScratchDir::WriteFile(dir / "full.script", std::string(kMaxScriptBytes - 9, '#') + "\nframes 2");
  const auto loaded = LoadScriptFile(dir / "full.script");
  ASSERT_TRUE(loaded) << loaded.Error().ToString();
  ASSERT_EQ(loaded->size(), 1u);
  EXPECT_EQ((*loaded)[0].integer, 2);
}

TEST(ScriptRunner, WaitsGameTimeAndFramesAndLoadsScenes) {
  Engine engine(std::make_unique<ManualClock>(0.1));
  SceneManager::Register("Empty", [](Scene& scene) { scene.CreateGameObject("Marker"); });
  const Outcome run = Play(engine, "scene Empty\nexpect-active Marker true\nwait 0.5\nframes 3\n");
  EXPECT_EQ(run.status, ScriptStatus::Finished) << run.errors;
  // Loading the scene takes 1 frame, waiting 0.5 s at 0.1 s a frame takes 5, and frames 3 takes 3.
  // The expectation costs none.
  EXPECT_EQ(run.frames, 1 + 5 + 3);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Empty");
}

// wait-network lets frames run until no server request is in flight; one that never answers
// fails the script once the real-time bound has passed, saying how many are still out.
TEST(ScriptRunner, WaitNetworkWaitsForTheAnswersAndFailsOnAServerThatNeverAnswers) {
  Engine engine;
  test_support::LoopbackPeer peer;
  peer.Answer("/Ping", 200, "pong");
  const auto answered = WebRequest::Post(peer.baseUrl() + "Ping", "{}", "application/json");
  engine.web().Send(answered);
  // The answer arrives in real time while frames may run much faster, so the frame limit is raised
  // far above the default to keep it from ending the wait.
  const Outcome run = Play(engine, "wait-network 20\nframes 1\n", 1000000);
  EXPECT_EQ(run.status, ScriptStatus::Finished) << run.errors;
  EXPECT_TRUE(answered->isDone());
  EXPECT_EQ(answered->text(), "pong");

  test_support::SilentPeer silent;
  engine.web().Send(WebRequest::Post(silent.baseUrl() + "Ping", "{}", "application/json"));
  // The first request is already done, so only the one to the silent peer is left to be counted in
  // the message.
  const Outcome stuck = Play(engine, "wait-network 0.05\nframes 1\n", 1000000);
  EXPECT_EQ(stuck.status, ScriptStatus::Failed);
  EXPECT_NE(stuck.errors.find("test.script:1: wait-network 0.05"), std::string::npos) << stuck.errors;
  EXPECT_NE(stuck.errors.find("1 still in flight"), std::string::npos) << stuck.errors;
}

TEST(ScriptRunner, FailedExpectationNamesTheLineWhatWasExpectedAndWhatWasFound) {
  Engine engine;
  GameObject::Create("Panel").SetActive(false);
  const Outcome run = Play(engine, "frames 1\nexpect-active Panel true\nframes 5\n");
  EXPECT_EQ(run.status, ScriptStatus::Failed);
  // The script stops at the failed line: one frame has run, and the five after it never do.
  EXPECT_EQ(run.frames, 1);
  EXPECT_NE(run.errors.find("test.script:2: expect-active Panel true"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("expected: true"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("found:    false"), std::string::npos) << run.errors;
}

TEST(ScriptRunner, ExpectSceneNamesTheActiveSceneWhenItIsAnother) {
  Engine engine;
  SceneManager::Register("Lobby", [](Scene&) {});
  EXPECT_EQ(Play(engine, "scene Lobby\nexpect-scene Lobby\n").status, ScriptStatus::Finished);
  // This script loads nothing; it finds Lobby still active from the run before on the same engine.
  const Outcome run = Play(engine, "expect-scene 2LoginScreen\n");
  EXPECT_EQ(run.status, ScriptStatus::Failed);
  EXPECT_NE(run.errors.find("expected: the active scene \"2LoginScreen\""), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("found:    \"Lobby\""), std::string::npos) << run.errors;
}

TEST(ScriptRunner, ExpectLayerAndExpectCameraReadWhereAnObjectIsDrawn) {
  Engine engine;
  const int layer = RenderLayer::Register("ScriptTestLayer");
  GameObject::Create("Model").SetLayer(layer);
  Camera& camera = GameObject::Create("UiCamera").AddComponent<Camera>();
  // The object's name contains a space. expect-camera takes the first word as the camera and the
  // rest of the line as the canvas object.
  GameObject::Create("Popup Canvas").AddComponent<Canvas>().worldCamera = camera;
  // No camera is assigned to this canvas, which the script reads as "none".
  GameObject::Create("Overlay").AddComponent<Canvas>();
  // The last case fails for another reason than a wrong camera: Model exists but carries no
  // canvas.
  const struct {
    const char* line;
    const char* found;  // in the failure, "" when the line holds
  } cases[] = {
      {"expect-layer Model ScriptTestLayer", ""},
      {"expect-layer Model Default", "found:    \"ScriptTestLayer\""},
      {"expect-layer Nothing Default", "found:    none"},
      {"expect-camera UiCamera Popup Canvas", ""},
      {"expect-camera none Overlay", ""},
      {"expect-camera UiCamera Overlay", "found:    \"none\""},
      {"expect-camera UiCamera Model", "a canvas on an object named \"Model\""},
  };
  for (const auto& c : cases) {
    // The cases share one engine and only read the objects, so their order does not matter.
    const Outcome run = Play(engine, c.line);
    if (*c.found == 0) {
      EXPECT_EQ(run.status, ScriptStatus::Finished) << c.line << "\n" << run.errors;
    } else {
      EXPECT_EQ(run.status, ScriptStatus::Failed) << c.line;
      EXPECT_NE(run.errors.find(c.found), std::string::npos) << run.errors;
    }
  }
}

TEST(ScriptRunner, ReportsMissingObjectsScenesAndScreens) {
  Engine engine;
  for (const char* text :
       {"click Nothing", "scene Lobby", "expect-text Nothing x", "screenshot /tmp/x.png", "key NotAKey"}) {
    const Outcome run = Play(engine, text);
    EXPECT_EQ(run.status, ScriptStatus::Failed) << text;
    EXPECT_NE(run.errors.find("test.script:1:"), std::string::npos) << run.errors;
  }
}

TEST(ScriptRunner, WritesSettings) {
  Engine engine;
  // setting-text keeps the rest of the line, so a value may contain spaces.
  Play(engine, "setting-int zt_volume 3\nsetting-float speed 1.5\nsetting-text name Lucky Cat\n");
  EXPECT_EQ(Settings::GetInt("zt_volume"), 3);
  EXPECT_FLOAT_EQ(Settings::GetFloat("speed"), 1.5f);
  EXPECT_EQ(Settings::GetString("name"), "Lucky Cat");
  // Clears what the script wrote, so that no other test finds these values.
  Settings::DeleteAll();
}

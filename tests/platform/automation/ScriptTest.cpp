#include <gtest/gtest.h>

#include <sstream>

#include "platform/automation/Script.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/settings/Settings.h"
#include "platform/time/Time.h"

namespace {

std::vector<ScriptCommand> Parse(std::string_view text) {
  auto parsed = ParseScript(text);
  if (!parsed) {
    ADD_FAILURE() << parsed.Error().ToString();
    return {};
  }
  return *parsed;
}

class NoScreen : public ScriptHost {
public:
  Result<void> Screenshot(const std::filesystem::path&) override { return Error("no screen in this test"); }
};

struct Outcome {
  ScriptStatus status;
  int frames;
  std::string errors;
};

Outcome Play(Engine& engine, std::string_view text, int maxFrames = 1000) {
  NoScreen host;
  std::ostringstream errors;
  ScriptRunner runner(Parse(text), "test.script", host, errors);
  int frames = 0;
  ScriptStatus status = ScriptStatus::Running;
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

TEST(ScriptRunner, WaitsGameTimeAndFramesAndLoadsScenes) {
  Engine engine(std::make_unique<ManualClock>(0.1));
  SceneManager::Register("Empty", [](Scene& scene) { scene.CreateGameObject("Marker"); });
  const Outcome run = Play(engine, "scene Empty\nexpect-active Marker true\nwait 0.5\nframes 3\n");
  EXPECT_EQ(run.status, ScriptStatus::Finished) << run.errors;
  EXPECT_EQ(run.frames, 1 + 5 + 3);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Empty");
}

TEST(ScriptRunner, FailedExpectationNamesTheLineWhatWasExpectedAndWhatWasFound) {
  Engine engine;
  GameObject::Create("Panel").SetActive(false);
  const Outcome run = Play(engine, "frames 1\nexpect-active Panel true\nframes 5\n");
  EXPECT_EQ(run.status, ScriptStatus::Failed);
  EXPECT_EQ(run.frames, 1);
  EXPECT_NE(run.errors.find("test.script:2: expect-active Panel true"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("expected: true"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("found:    false"), std::string::npos) << run.errors;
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
  Play(engine, "setting-int zt_volume 3\nsetting-float speed 1.5\nsetting-text name Lucky Cat\n");
  EXPECT_EQ(Settings::GetInt("zt_volume"), 3);
  EXPECT_FLOAT_EQ(Settings::GetFloat("speed"), 1.5f);
  EXPECT_EQ(Settings::GetString("name"), "Lucky Cat");
  Settings::DeleteAll();
}

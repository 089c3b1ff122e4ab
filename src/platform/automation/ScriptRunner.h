#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/Result.h"
#include "platform/automation/Script.h"

class GameObject;

// What the runner needs from the program around it.
class ScriptHost {
public:
  virtual ~ScriptHost() = default;
  // Writes the last drawn frame as PNG, or says why it cannot.
  virtual Result<void> Screenshot(const std::filesystem::path& file) = 0;
};

enum class ScriptStatus { Running, Finished, Failed };

// Plays a parsed script against the running engine as a player would: it presses what is on
// screen through the input simulator and checks what the scene shows. Call BeforeFrame() before
// every engine frame; it runs commands until one needs frames to pass.
class ScriptRunner {
public:
  ScriptRunner(std::vector<ScriptCommand> commands, std::string scriptName, ScriptHost& host, std::ostream& errors);

  ScriptStatus BeforeFrame();

private:
  bool Run(const ScriptCommand& command);
  bool Fail(const ScriptCommand& command, const std::string& expected, const std::string& found);
  bool Fail(const ScriptCommand& command, const std::string& problem);
  // Runs a UI action on the named object; a problem it reports fails the command.
  bool Act(const ScriptCommand& command, const std::function<std::optional<std::string>(GameObject&)>& action);
  void WaitFrames(int frames) { framesToWait_ = frames; }
  void ThenAfterWait(std::function<void()> action) { afterWait_ = std::move(action); }
  // While a wait-network runs: Running until no request has been in flight for a few frames,
  // Failed (with the message) once its real-time bound has passed.
  ScriptStatus WaitForNetwork();

  struct NetworkWait {
    ScriptCommand command;
    std::chrono::steady_clock::time_point giveUp;
    int quietFrames = 0;
  };

  std::vector<ScriptCommand> commands_;
  std::string scriptName_;
  ScriptHost& host_;
  std::ostream& errors_;
  size_t next_ = 0;
  int framesToWait_ = 0;
  double waitUntil_ = 0;
  std::function<void()> afterWait_;
  std::optional<NetworkWait> networkWait_;
  bool failed_ = false;
};

// Finds an object by name or '/'-separated path, inactive ones too (first match in creation order).
GameObject* FindIncludingInactive(std::string_view nameOrPath);

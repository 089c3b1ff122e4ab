#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/automation/ScriptRunner.h"

class Engine;
class SdlDebugGui;
class SdlInput;
class SdlPresenter;

// The game's screen and speakers: a window (or an off-screen surface when headless) plugged
// into the engine's frame loop, with input, the debug GUI and, in a window, the sound device.
// Also what automation scripts take screenshots from.
class Display final : public ScriptHost {
public:
  static std::unique_ptr<Display> Open(Engine& engine, bool headless, int width, int height);
  ~Display() override;

  Result<void> Screenshot(const std::filesystem::path& file) override;

private:
  Display(Engine& engine, std::unique_ptr<SdlPresenter> presenter);

  Engine& engine_;
  std::unique_ptr<SdlPresenter> presenter_;
  std::unique_ptr<SdlInput> input_;
  std::unique_ptr<SdlDebugGui> debugGui_;
};

#include "app/Display.h"

#include "platform/audio/AudioMixer.h"
#include "platform/core/Engine.h"
#include "platform/sdl/SdlDebugGui.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlLinkOpener.h"
#include "platform/sdl/SdlMixer.h"
#include "platform/sdl/SdlPresenter.h"

std::unique_ptr<Display> Display::Open(Engine& engine, bool headless, int width, int height) {
  auto presenter =
      headless ? SdlPresenter::CreateHeadless(width, height) : SdlPresenter::CreateWindow(width, height, "Slots");
  if (!presenter) return nullptr;
  // Nobody watches a headless run: its frames are drawn only when a screenshot reads one.
  if (headless) presenter->SetDrawOnRead(true);
  // Headless runs keep the silent mixer, whose clips last their length in game time, and open
  // no links in a browser.
  if (!headless) {
    Audio::SetMixer(SdlMixer::OpenOrSilent());
    InstallSdlLinkOpener();
  }
  return std::unique_ptr<Display>(new Display(engine, std::move(presenter)));
}

Display::Display(Engine& engine, std::unique_ptr<SdlPresenter> presenter)
    : engine_(engine), presenter_(std::move(presenter)), input_(SdlInput::AttachTo(*presenter_)) {
  debugGui_ = SdlDebugGui::Create(presenter_->window(), presenter_->renderer());
  if (debugGui_) {
    SdlDebugGui& gui = *debugGui_;
    SdlPresenter& screen = *presenter_;
    presenter_->SetGuiHooks([&gui] { gui.NewFrame(); }, [&gui, &screen] { gui.Render(screen.renderer()); });
    presenter_->AddEventListener([&gui](const SDL_Event& event) { gui.ProcessEvent(event); });
  }
  engine_.SetPresenter(presenter_.get());
}

Display::~Display() {
  engine_.SetPresenter(nullptr);
  Audio::SetMixer(nullptr);
}

Result<void> Display::Screenshot(const std::filesystem::path& file) {
  if (presenter_->Screenshot(file.string())) return Ok();
  return Error("could not write " + file.string() + " (see the log)");
}

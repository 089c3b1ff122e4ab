#include "app/Display.h"

#include "platform/core/Engine.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlPresenter.h"

std::unique_ptr<Display> Display::Open(Engine& engine, bool headless, int width, int height) {
  auto presenter = headless ? SdlPresenter::CreateHeadless(width, height)
                            : SdlPresenter::CreateWindow(width, height, "Slots");
  if (!presenter) return nullptr;
  return std::unique_ptr<Display>(new Display(engine, std::move(presenter)));
}

Display::Display(Engine& engine, std::unique_ptr<SdlPresenter> presenter)
    : engine_(engine), presenter_(std::move(presenter)), input_(SdlInput::AttachTo(*presenter_)) {
  engine_.SetPresenter(presenter_.get());
}

Display::~Display() { engine_.SetPresenter(nullptr); }

bool Display::Screenshot(const std::filesystem::path& file, std::string& error) {
  if (presenter_->Screenshot(file.string())) return true;
  error = "could not write " + file.string() + " (see the log)";
  return false;
}

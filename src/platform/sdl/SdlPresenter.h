#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Pixels.h"
#include "platform/sdl/SdlMeshDrawer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;
class SdlLibraries;
class SdlTextCache;
class SdlTextureCache;
class SdlUiDrawer;
class SdlWorldDrawer;

// Draws the frame for the engine: every camera in depth order, each followed by the canvases
// drawn through it, then the overlay canvases, into a window or, headless, into an RGBA surface
// through SDL's software renderer (no display, no video subsystem). Both go through the same
// drawing code.
class SdlPresenter final : public FramePresenter {
public:
  // A window with an accelerated renderer, falling back to the software one. Null on failure (logged).
  static std::unique_ptr<SdlPresenter> CreateWindow(int width, int height, const std::string& title);
  // An off-screen surface of that size. Null on failure (logged).
  static std::unique_ptr<SdlPresenter> CreateHeadless(int width = 1280, int height = 720);
  ~SdlPresenter() override;

  // Pumps SDL events to the listeners (a window's close request quits the engine), unless a
  // custom input step replaces it.
  void PollInput() override;
  void Render() override;
  void BeginGui() override;
  void EndGui() override;
  void Present() override;

  // Headless runs that read a frame only now and then (automation scripts, a final screenshot)
  // need not draw the frames nobody looks at: with this on, Render draws nothing and a read
  // draws the current frame first. Debug-GUI windows are then left out of what is read.
  void SetDrawOnRead(bool drawOnRead) { drawOnRead_ = drawOnRead; }

  // Writes the current frame as a PNG at the drawing size. False (logged) on failure.
  bool Screenshot(const std::string& path);
  // The current frame as RGBA pixels.
  bool ReadPixels(Pixels& out);

  bool headless() const { return window_ == nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  SdlTextureCache& textures() { return *textures_; }
  SdlTextCache& texts() { return *texts_; }
  // The surface a headless presenter draws into (null for a window).
  SDL_Surface* offscreen() const { return surface_; }
  // Target pixels the last drawn frame wrote, overdraw included.
  std::uint64_t pixelsWritten() const { return frameTally_.pixels; }

  using EventListener = std::function<void(const SDL_Event&)>;
  void AddEventListener(EventListener listener) { listeners_.push_back(std::move(listener)); }
  // Replaces the default event pump (for an input layer that reads SDL events itself).
  void SetInputStep(std::function<void()> step) { inputStep_ = std::move(step); }
  // The immediate-mode GUI frame, around the components' OnGUI.
  void SetGuiHooks(std::function<void()> begin, std::function<void()> end);

private:
  SdlPresenter(std::unique_ptr<SdlLibraries> libraries, SDL_Window* window, SDL_Surface* surface,
               SDL_Renderer* renderer);
  void UpdateSize();
  void DrawFrame();

  std::unique_ptr<SdlLibraries> libraries_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  SDL_Renderer* renderer_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<SdlTextureCache> textures_;
  std::unique_ptr<SdlTextCache> texts_;
  std::unique_ptr<SdlWorldDrawer> world_;
  std::unique_ptr<SdlUiDrawer> ui_;
  std::vector<EventListener> listeners_;
  std::function<void()> inputStep_;
  std::function<void()> guiBegin_;
  std::function<void()> guiEnd_;
  bool drawOnRead_ = false;
  PixelTally frameTally_;
};

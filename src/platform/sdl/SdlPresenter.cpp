/*
 * Sets up an SDL renderer for a window or an off-screen surface and draws whole frames with it.
 * The caches and drawers built in the constructor share that renderer, and both drawers count into
 * one pixel tally. Render normally draws the frame and Present shows it in a window; ReadPixels
 * either reads the frame already drawn or draws a new one, and Screenshot saves its result. The
 * text measurer is installed globally and points into this object, so teardown has to follow a
 * fixed order.
 */
#include "platform/sdl/SdlPresenter.h"

#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log/Debug.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlTextureCache.h"
#include "platform/sdl/SdlUiDrawer.h"
#include "platform/sdl/SdlWorldDrawer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

std::unique_ptr<SdlPresenter> SdlPresenter::CreateWindow(int width, int height, const std::string& title) {
  // Made before the other SDL calls and held locally, so every early return releases it.
  auto libraries = std::make_unique<SdlLibraries>(true);
  if (!libraries->ok()) return nullptr;
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    Debug::LogError(std::string("SDL: cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  // On X11 the software renderer's frames go to the display server straight from shared memory.
  // Left to itself SDL uploads them through OpenGL, which on a machine without a GPU is drawn in
  // software as well and costs as much again as drawing the frame. A setting in the environment
  // wins; renderers on the GPU never use this path.
  const char* video = SDL_GetCurrentVideoDriver();
  // The hint has to be in place before the renderer, because the software fallback takes the
  // window's surface when it is created.
  if (video != nullptr && std::string(video) == "x11")
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer == nullptr) {
    Debug::LogWarning(std::string("SDL: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer == nullptr) {
    Debug::LogError(std::string("SDL: cannot create a renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    return nullptr;
  }
  // From here the presenter owns the window and renderer and destroys them; on the failure paths
  // above that is done by hand.
  return std::unique_ptr<SdlPresenter>(new SdlPresenter(std::move(libraries), window, nullptr, renderer));
}

std::unique_ptr<SdlPresenter> SdlPresenter::CreateHeadless(int width, int height) {
  if (width <= 0 || height <= 0) {
    Debug::LogError("SDL: off-screen size must be positive");
    return nullptr;
  }
  auto libraries = std::make_unique<SdlLibraries>(false);
  if (!libraries->ok()) return nullptr;
  // RGBA32 means the bytes R, G, B, A in memory order on any machine, the same layout ReadPixels
  // returns. The renderer draws into this surface without owning it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    Debug::LogError(std::string("SDL: cannot create the off-screen surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) {
    Debug::LogError(std::string("SDL: cannot create the software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlPresenter>(new SdlPresenter(std::move(libraries), nullptr, surface, renderer));
}

SdlPresenter::SdlPresenter(std::unique_ptr<SdlLibraries> libraries, SDL_Window* window, SDL_Surface* surface,
                           SDL_Renderer* renderer)
    : libraries_(std::move(libraries)), window_(window), surface_(surface), renderer_(renderer) {
  // The caches come first because both drawers keep using them.
  textures_ = std::make_unique<SdlTextureCache>(renderer_);
  texts_ = std::make_unique<SdlTextCache>(renderer_);
  world_ = std::make_unique<SdlWorldDrawer>(renderer_, surface_, frameTally_, *textures_, *texts_);
  ui_ = std::make_unique<SdlUiDrawer>(renderer_, surface_, frameTally_, *textures_, *texts_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  UpdateSize();
  // Captures a bare pointer to the text cache, so the destructor must remove the measurer before
  // the cache goes.
  Text::SetMeasurer([texts = texts_.get()](const std::string& font, int fontSize, FontStyle style, std::string_view s) {
    return static_cast<float>(texts->MeasureWidth(font, fontSize, style, s));
  });
}

// Users go before what they use: the measurer, the drawers, the caches with their textures, then
// the renderer that owns those textures, and last its surface or window. libraries_ is a member,
// so it outlives this body and SDL is still running throughout.
SdlPresenter::~SdlPresenter() {
  Text::SetMeasurer(nullptr);
  ui_.reset();
  world_.reset();
  texts_.reset();
  textures_.reset();
  SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

// The output size is in pixels and can exceed the window size: a 1280x720 window at a display
// scale of 2 draws at 2560x1440. If the query fails or gives zero, the last good size stays.
void SdlPresenter::UpdateSize() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
    width_ = w;
    height_ = h;
  }
  Screen::SetSize(width_, height_);
}

void SdlPresenter::PollInput() {
  // A custom step replaces everything below, including quitting on SDL_QUIT and calling the
  // listeners, and it runs headless too.
  if (inputStep_) {
    inputStep_();
    return;
  }
  if (headless()) return;  // no video subsystem, so no events to read
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    // A quit request does not end the loop; this event and those queued behind it still reach the
    // listeners.
    if (event.type == SDL_QUIT) {
      if (Engine* engine = Engine::Current()) engine->Quit();
    }
    for (const EventListener& listener : listeners_) listener(event);
  }
}

void SdlPresenter::DrawFrame() {
  UpdateSize();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // Assigning restarts the count for this frame with the clear itself, 921600 pixels at 1280x720;
  // the drawers add to it. Widening before the multiplication keeps it in 64 bits.
  frameTally_.pixels = static_cast<std::uint64_t>(width_) * static_cast<std::uint64_t>(height_);
  // The canvases come in drawing order: those drawn through a camera right after it, the
  // overlays at the end.
  const std::vector<Canvas*> canvases = Canvas::ActiveRootCanvases();
  auto next = canvases.begin();
  for (const Camera* camera : Camera::allCameras()) {
    world_->DrawCamera(*camera);
    // next is carried from camera to camera and never goes back, so canvases must be in camera
    // order. With cameras A and B and canvases for A, B and an overlay, A's pass stops at B's
    // canvas, B's pass stops at the overlay, and the last loop draws the overlay.
    for (; next != canvases.end() && (*next)->drawingCamera() == camera; ++next) ui_->DrawCanvas(**next);
  }
  for (; next != canvases.end(); ++next) ui_->DrawCanvas(**next);
}

void SdlPresenter::Render() {
  // With drawing on demand, ReadPixels calls DrawFrame instead.
  if (!drawOnRead_) DrawFrame();
}

void SdlPresenter::SetGuiHooks(std::function<void()> begin, std::function<void()> end) {
  guiBegin_ = std::move(begin);
  guiEnd_ = std::move(end);
}

void SdlPresenter::BeginGui() {
  // Hooks are optional; an empty one is skipped, as calling an empty std::function would throw.
  if (guiBegin_) guiBegin_();
}

void SdlPresenter::EndGui() {
  if (guiEnd_) guiEnd_();
}

void SdlPresenter::Present() {
  // Headless drawing already lands in the surface, so there is nothing to show.
  if (window_ != nullptr) SDL_RenderPresent(renderer_);
}

bool SdlPresenter::ReadPixels(Pixels& out) {
  if (window_ != nullptr || drawOnRead_) {
    // After a present the back buffer's content is undefined (and on demand nothing has been
    // drawn), so draw the frame afresh: the world and the UI; the debug GUI belongs to the
    // frame loop and is left out.
    DrawFrame();
  } else {
    // SDL queues drawing commands; this carries them out on the surface.
    SDL_RenderFlush(renderer_);
  }
  out.width = width_;
  out.height = height_;
  // Four bytes a pixel with no row padding: 1280x720 takes 3686400 bytes in rows of 5120.
  out.rgba.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), width_ * 4) != 0) {
    Debug::LogError(std::string("SDL: cannot read the frame back: ") + SDL_GetError());
    // Clears the size and the pixels, so a caller cannot take the zeroed buffer for a frame.
    out = {};
    return false;
  }
  return true;
}

bool SdlPresenter::Screenshot(const std::string& path) {
  Pixels frame;
  if (!ReadPixels(frame)) return false;
  // The surface borrows frame's pixels without copying, so frame must outlive it; freeing the
  // surface leaves them alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(frame.rgba.data(), frame.width, frame.height, 32,
                                                            frame.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    Debug::LogError(std::string("SDL: cannot wrap the frame for saving: ") + SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) Debug::LogError("Screenshot: cannot write " + path + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

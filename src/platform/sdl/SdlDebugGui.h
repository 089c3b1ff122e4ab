#pragma once

#include <memory>

struct ImGuiContext;
struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;
class ImGuiDebugGuiBackend;

// Runs Dear ImGui on an SDL renderer and routes DebugGui calls into it. The presenter calls
// NewFrame before the components' OnGUI and Render after it, and hands it every SDL event.
// Without a window (headless, software renderer on a surface) the display size is the renderer's
// output size, time is game time, and mouse and text events given to ProcessEvent still work.
class SdlDebugGui {
public:
  // Null (logged) when ImGui cannot start on the renderer. `window` may be null.
  static std::unique_ptr<SdlDebugGui> Create(SDL_Window* window, SDL_Renderer* renderer);
  ~SdlDebugGui();
  SdlDebugGui(const SdlDebugGui&) = delete;
  SdlDebugGui& operator=(const SdlDebugGui&) = delete;

  void NewFrame();
  // Ends the GUI frame and draws it onto `renderer` (the one given to Create).
  void Render(SDL_Renderer* renderer);
  // True when the GUI takes the event (the pointer is over a debug window, or a field has focus),
  // so the game's own input can leave it alone.
  bool ProcessEvent(const SDL_Event& event);

  bool wantsPointer() const;
  bool wantsKeyboard() const;

private:
  SdlDebugGui(SDL_Window* window, SDL_Renderer* renderer, ImGuiContext* context, float bakedFontPixels);
  void ProcessHeadlessEvent(const SDL_Event& event);
  void UpdateHeadlessFrame();

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  ImGuiContext* context_;
  std::unique_ptr<ImGuiDebugGuiBackend> widgets_;
  bool inFrame_ = false;
  // Headless mouse: a press is kept for one frame even if released before it, so quick clicks count.
  bool buttonHeld_[3] = {false, false, false};
  bool buttonPressed_[3] = {false, false, false};
};

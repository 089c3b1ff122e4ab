/*
 * Runs an ImGui context on an SDL renderer one frame at a time, with the DebugGui calls made in
 * between going to the widget backend. NewFrame opens the ImGui frame, then the DebugGui frame,
 * and sets inFrame_; Render closes them in the opposite order and draws. Events enter through
 * ProcessEvent, which passes them to ImGui's SDL backend or, without a window, writes them
 * straight into ImGuiIO. ImGui's current context is global, so the methods called from outside
 * select context_ before they touch ImGui.
 */
#include "platform/sdl/SdlDebugGui.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <filesystem>

#include "base/Assert.h"
#include "platform/gui/DebugGui.h"
#include "platform/log/Debug.h"
#include "platform/sdl/ImGuiDebugGuiBackend.h"
#include "platform/sdl/imgui_backends/imgui_impl_sdl.h"
#include "platform/sdl/imgui_backends/imgui_impl_sdlrenderer.h"
#include "platform/time/Time.h"

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float kMinDeltaTime = 1.0f / 1000.0f;  // ImGui refuses a zero-length frame

constexpr float kBuiltInFontPixels = 13.0f;

// Returns the pixel size the font is rasterised at (ImFont::FontSize is only known once the
// atlas is built, which happens on the first frame).
float LoadFont(ImGuiIO& io) {
  // The error_code overload of exists returns false on a failed lookup instead of throwing, so a
  // path that cannot be checked falls through to the built-in font.
  std::error_code error;
  if (std::filesystem::exists(kFontFile, error) &&
      io.Fonts->AddFontFromFileTTF(kFontFile, DebugGui::kDefaultFontSize) != nullptr) {
    return DebugGui::kDefaultFontSize;
  }
  Debug::LogWarning("Debug GUI: DejaVu Sans not found, using ImGui's built-in font");
  ImFontConfig config;
  config.SizePixels = kBuiltInFontPixels;
  io.Fonts->AddFontDefault(&config);
  return kBuiltInFontPixels;
}

void ApplyLook() {
  ImGui::StyleColorsDark();
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = 6.0f;
  style.FrameRounding = 4.0f;
  style.GrabRounding = 4.0f;
  style.WindowPadding = ImVec2(10.0f, 8.0f);
  style.ItemSpacing = ImVec2(8.0f, 6.0f);
}

// SDL numbers the middle button 2 and the right one 3, while ImGui wants right as 1 and middle as
// 2. Other buttons give -1, which the caller must not use as an index.
int ImGuiButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

std::unique_ptr<SdlDebugGui> SdlDebugGui::Create(SDL_Window* window, SDL_Renderer* renderer) {
  if (renderer == nullptr) {
    Debug::LogError("Debug GUI: no renderer to draw on");
    return nullptr;
  }
  IMGUI_CHECKVERSION();
  // Remembered so that a failed start can make the caller's context current again; after a
  // successful start the new one stays current.
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGuiContext* context = ImGui::CreateContext();
  ImGui::SetCurrentContext(context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // window placement comes from the code, nothing is written to disk
  io.LogFilename = nullptr;
  const float baked = LoadFont(io);
  ApplyLook();
  // Without a window the platform backend is skipped and counts as started, so only the renderer
  // backend can fail.
  const bool platformOk = window == nullptr || ImGui_ImplSDL2_InitForSDLRenderer(window);
  if (!platformOk || !ImGui_ImplSDLRenderer_Init(renderer)) {
    Debug::LogError("Debug GUI: ImGui could not start on this renderer");
    // Reached with platformOk true when the renderer backend was the one that failed. The platform
    // backend has to be shut down while its context still exists.
    if (platformOk && window != nullptr) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context);
    ImGui::SetCurrentContext(previous);
    return nullptr;
  }
  return std::unique_ptr<SdlDebugGui>(new SdlDebugGui(window, renderer, context, baked));
}

SdlDebugGui::SdlDebugGui(SDL_Window* window, SDL_Renderer* renderer, ImGuiContext* context, float bakedFontPixels)
    : window_(window),
      renderer_(renderer),
      context_(context),
      widgets_(std::make_unique<ImGuiDebugGuiBackend>(bakedFontPixels)) {}

SdlDebugGui::~SdlDebugGui() {
  ImGui::SetCurrentContext(context_);
  // DebugGui's frame was begun with *widgets_, so it is closed before the members, and that
  // backend with them, are destroyed.
  if (inFrame_) {
    DebugGui::EndFrame();
    ImGui::EndFrame();
  }
  ImGui_ImplSDLRenderer_Shutdown();
  if (window_ != nullptr) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(context_);
}

void SdlDebugGui::NewFrame() {
  ImGui::SetCurrentContext(context_);
  if (inFrame_) {  // the previous frame was never rendered: drop it
    DebugGui::EndFrame();
    ImGui::EndFrame();
  }
  // The backends, or UpdateHeadlessFrame, go first because ImGui::NewFrame reads the display size,
  // delta time and mouse state they leave in ImGuiIO.
  ImGui_ImplSDLRenderer_NewFrame();
  if (window_ != nullptr)
    ImGui_ImplSDL2_NewFrame();
  else
    UpdateHeadlessFrame();
  ImGui::NewFrame();
  widgets_->BeginFrame();
  DebugGui::BeginFrame(*widgets_);
  inFrame_ = true;
}

void SdlDebugGui::UpdateHeadlessFrame() {
  ImGuiIO& io = ImGui::GetIO();
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
  io.DeltaTime = std::max(Time::unscaledDeltaTime(), kMinDeltaTime);
  for (int b = 0; b < 3; ++b) {
    // A click pressed and released between two frames has held false but pressed true, so ImGui
    // sees the button down in this frame and up in the next.
    io.MouseDown[b] = buttonHeld_[b] || buttonPressed_[b];
    buttonPressed_[b] = false;
  }
}

void SdlDebugGui::Render(SDL_Renderer* renderer) {
  if (!inFrame_) return;
  ImGui::SetCurrentContext(context_);
  DebugGui::EndFrame();
  // Cleared before the renderer check below, so that a mismatch still leaves the frame closed.
  // ImGui::Render ends the ImGui frame itself, which is why EndFrame is not called here.
  inFrame_ = false;
  ImGui::Render();
  if (!SLOTS_ASSERT(renderer == renderer_, "the debug GUI was asked to draw on a renderer it was not created for")) {
    return;
  }
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

bool SdlDebugGui::ProcessEvent(const SDL_Event& event) {
  ImGui::SetCurrentContext(context_);
  if (window_ != nullptr)
    ImGui_ImplSDL2_ProcessEvent(&event);
  else
    ProcessHeadlessEvent(event);
  // ImGui has received the event by now, whatever is returned. The capture flags are worked out in
  // ImGui::NewFrame, so the answer reflects the last frame begun and not this event.
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: return wantsPointer();
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT: return wantsKeyboard();
    default: return false;
  }
}

void SdlDebugGui::ProcessHeadlessEvent(const SDL_Event& event) {
  ImGuiIO& io = ImGui::GetIO();
  switch (event.type) {
    case SDL_MOUSEMOTION:
      io.MousePos = ImVec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int b = ImGuiButtonIndex(event.button.button);
      if (b < 0) break;
      io.MousePos = ImVec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      buttonHeld_[b] = down;
      // A release leaves this flag alone; UpdateHeadlessFrame clears it once the press has been
      // shown to ImGui.
      if (down) buttonPressed_[b] = true;
      break;
    }
    // Added up, because several wheel events can arrive before the next frame.
    case SDL_MOUSEWHEEL: io.MouseWheel += static_cast<float>(event.wheel.y); break;
    case SDL_TEXTINPUT: io.AddInputCharactersUTF8(event.text.text); break;
    default: break;
  }
}

bool SdlDebugGui::wantsPointer() const {
  ImGui::SetCurrentContext(context_);
  return ImGui::GetIO().WantCaptureMouse;
}

bool SdlDebugGui::wantsKeyboard() const {
  ImGui::SetCurrentContext(context_);
  return ImGui::GetIO().WantCaptureKeyboard;
}

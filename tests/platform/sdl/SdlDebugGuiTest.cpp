/*
 * Drives the debug GUI with hand-made SDL events and checks what comes back: clicks, typed text,
 * font sizes and pixels on an in-memory surface. Tests hand their widgets to Frame as a callback
 * and send events between frames. A widget's place is known only once it has been laid out, so the
 * tests that click run one frame first, note the item's rectangle and aim the later events at its
 * centre.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <imgui.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/DebugGui.h"
#include "platform/sdl/SdlDebugGui.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

// ImGui on SDL's software renderer over a plain surface: no display, no window.
struct SdlDebugGuiTest : ::testing::Test {
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    gui = SdlDebugGui::Create(nullptr, renderer);
    ASSERT_NE(gui, nullptr);
  }
  void TearDown() override {
    // Released in reverse order of creation, since the GUI uses the renderer and the renderer
    // draws into the surface. The null checks matter when an assertion stopped SetUp early, as
    // TearDown still runs then.
    gui.reset();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (surface != nullptr) SDL_FreeSurface(surface);
  }

  // Widgets must be called between NewFrame and Render. The clear comes before Render, so whatever
  // is not black afterwards was drawn by the GUI.
  void Frame(const std::function<void()>& onGui) {
    gui->NewFrame();
    onGui();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    gui->Render(renderer);
    SDL_RenderPresent(renderer);
  }

  void Mouse(Uint32 type, ImVec2 at) {
    SDL_Event event;
    // SDL_Event is a union with many fields this helper leaves alone; zeroing it keeps stack
    // garbage out of them.
    std::memset(&event, 0, sizeof event);
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = static_cast<Sint32>(at.x);
      event.motion.y = static_cast<Sint32>(at.y);
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = static_cast<Sint32>(at.x);
      event.button.y = static_cast<Sint32>(at.y);
    }
    gui->ProcessEvent(event);
  }

  // The button's clicks over three frames: pointer moves over it and presses, then releases.
  int ClicksOnSpin(bool releaseInSameFrame) {
    int clicks = 0;
    ImVec2 centre;
    auto window = [&] {
      DebugGui::Window(3, "Cheats", {40, 30, 320, 200}, [&] {
        DebugGui::Label("Balance: 1000", {1.0f, 0.85f, 0.2f, 1.0f});
        if (DebugGui::Button("Spin", 120, 40)) ++clicks;
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        centre = ImVec2((min.x + max.x) / 2, (min.y + max.y) / 2);
      });
    };
    // Only lays the window out and fills in centre; without it the pointer would go to (0, 0).
    Frame(window);
    Mouse(SDL_MOUSEMOTION, centre);
    Mouse(SDL_MOUSEBUTTONDOWN, centre);
    if (releaseInSameFrame) Mouse(SDL_MOUSEBUTTONUP, centre);
    Frame(window);
    if (!releaseInSameFrame) Mouse(SDL_MOUSEBUTTONUP, centre);
    Frame(window);
    // One frame more, so that a click reported late is still counted and one reported twice shows
    // up as 2.
    Frame(window);
    return clicks;
  }

  Uint32 PixelAt(int x, int y) const {
    // Rows are stepped by pitch, which is in bytes and may be larger than width * 4.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 pixel;
    std::memcpy(&pixel, row + x * 4, sizeof pixel);
    return pixel;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlDebugGui> gui;
};

TEST_F(SdlDebugGuiTest, ButtonReportsOneClickFromSimulatedMouseEvents) { EXPECT_EQ(ClicksOnSpin(false), 1); }

TEST_F(SdlDebugGuiTest, ClickPressedAndReleasedWithinOneFrameStillCounts) { EXPECT_EQ(ClicksOnSpin(true), 1); }

TEST_F(SdlDebugGuiTest, WindowIsDrawnOntoTheSurfaceAndOnlyThere) {
  Frame([] { DebugGui::Window(1, "Log", {100, 80, 200, 120}, [] { DebugGui::Label("hello"); }); });
  // The window spans x 100 to 300 and y 80 to 200, so (5, 5) shows the bare clear colour and (200,
  // 150) lies inside.
  const Uint32 black = PixelAt(5, 5);
  EXPECT_NE(PixelAt(200, 150), black) << "window body";
  EXPECT_EQ(PixelAt(400, 300), black) << "outside the window";
}

TEST_F(SdlDebugGuiTest, TypedTextReachesTheFocusedField) {
  std::string name = "ab";
  ImVec2 centre;
  auto window = [&] {
    DebugGui::Window(2, "Name", {20, 20, 300, 120}, [&] {
      // The field returns the edited text; storing it keeps the edit for the next frame.
      name = DebugGui::TextField(name, 200, 30);
      const ImVec2 min = ImGui::GetItemRectMin();
      const ImVec2 max = ImGui::GetItemRectMax();
      centre = ImVec2((min.x + max.x) / 2, (min.y + max.y) / 2);
    });
  };
  Frame(window);
  Mouse(SDL_MOUSEMOTION, centre);
  Mouse(SDL_MOUSEBUTTONDOWN, centre);
  Frame(window);
  Mouse(SDL_MOUSEBUTTONUP, centre);
  Frame(window);
  EXPECT_TRUE(gui->wantsKeyboard());
  SDL_Event text;
  std::memset(&text, 0, sizeof text);
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "c");
  gui->ProcessEvent(text);
  Frame(window);
  EXPECT_EQ(name, "abc");
}

TEST_F(SdlDebugGuiTest, FontSizeHoldsInWindowsNestedAreasAndAfterThem) {
  std::vector<float> sizes;
  Frame([&] {
    DebugGui::Window(4, "Sizes", {10, 10, 400, 300}, [&] {
      sizes.push_back(ImGui::GetFontSize());
      DebugGui::SetFontSize(36);
      sizes.push_back(ImGui::GetFontSize());
      DebugGui::BeginArea({10, 40, 300, 200});
      sizes.push_back(ImGui::GetFontSize());
      DebugGui::SetFontSize(24);
      sizes.push_back(ImGui::GetFontSize());
      DebugGui::EndArea();
      sizes.push_back(ImGui::GetFontSize());
    });
  });
  DebugGui::SetFontSize(DebugGui::kDefaultFontSize);
  // The area starts with the window's 36, and the 24 set inside it still holds after EndArea.
  EXPECT_EQ(sizes, (std::vector<float>{DebugGui::kDefaultFontSize, 36, 36, 24, 24}));
}

TEST_F(SdlDebugGuiTest, CallsAfterTheFrameWasRenderedDoNothing) {
  Frame([] { DebugGui::Label("x"); });
  EXPECT_FALSE(DebugGui::inFrame());
  EXPECT_FALSE(DebugGui::Button("late"));
}

}  // namespace

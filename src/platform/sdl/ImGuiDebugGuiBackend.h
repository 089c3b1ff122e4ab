#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/gui/DebugGuiBackend.h"

// The debug GUI drawn with Dear ImGui inside an ImGui frame that its owner begins and renders.
// Layout: every window, area and scroll view stacks its controls vertically; horizontal groups
// put each control on the same line as the previous one. Scroll positions and window rectangles
// follow the caller's values when the caller changed them, and the user's otherwise.
class ImGuiDebugGuiBackend final : public DebugGuiBackend {
public:
  // `bakedFontPixels`: the size the ImGui font atlas was rasterised at.
  explicit ImGuiDebugGuiBackend(float bakedFontPixels);

  // Call right after ImGui::NewFrame.
  void BeginFrame();

  Rect BeginWindow(int id, std::string_view title, const Rect& rect) override;
  void EndWindow() override;
  void BeginArea(const Rect& rect, const GuiStyle& style) override;
  void EndArea() override;
  void BeginScrollView(Vector2& scroll, const Vector2& size, bool alwaysShowHorizontal,
                       bool alwaysShowVertical) override;
  void EndScrollView() override;
  void BeginGroup(bool horizontal, const GuiStyle& style) override;
  void EndGroup() override;

  void Label(std::string_view text, const Color& color) override;
  bool Button(std::string_view text, float width, float height) override;
  bool Toggle(bool value, std::string_view text) override;
  bool TextField(std::string& text, float width, float height) override;
  void SetFontSize(float pixels) override;

private:
  // A window, area or scroll view: what ImGui must End, and the font scale it was given.
  struct Container {
    bool child;
    float inheritedScale;  // ImGui multiplies a child's font scale by its parent's
    float ownScale;
  };
  struct Layout {
    bool horizontal;
    int items;
    std::uint32_t id;
    float padding;
  };

  void PushContainer(bool child);
  void EndContainer();
  void BeforeItem();
  void ApplyFontScale();
  std::uint32_t NextId(const char* kind);

  float bakedFontPixels_;
  float fontPixels_;
  int nextId_ = 0;
  std::vector<Container> containers_;
  std::vector<Layout> layouts_;
  std::unordered_map<int, Rect> windowRects_;              // what each window reported last frame
  std::unordered_map<std::uint32_t, Vector2> scrolls_;     // what each scroll view reported last frame
  std::unordered_map<std::uint32_t, Vector2> groupSizes_;  // last frame's size, to draw a background under
};

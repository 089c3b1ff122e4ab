/*
 * Draws an immediate-mode debug GUI by translating windows, areas, scroll views, groups and
 * controls into Dear ImGui calls. Two stacks follow the nesting: containers_ holds open windows
 * and children with their font scales, layouts_ the row or column that BeforeItem places items in.
 * A container pushes onto both and a group onto layouts_ alone, so Begin and End calls must pair
 * up in reverse order. Window rectangles, scroll positions and group sizes are remembered between
 * frames to compare with or draw from.
 */
#include "platform/sdl/ImGuiDebugGuiBackend.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <string>

#include <fmt/format.h>

namespace {

ImVec4 ToImGui(const Color& c) { return {c.r, c.g, c.b, c.a}; }
ImVec2 ToImGui(const Vector2& v) { return {v.x, v.y}; }

// Pushes the colours and spacing of a framed region; pops them when it goes out of scope, right
// after the region's Begin has read them.
class ScopedFrameStyle {
public:
  explicit ScopedFrameStyle(const GuiStyle& style) {
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ToImGui(style.background));
    ImGui::PushStyleColor(ImGuiCol_ChildBg, ToImGui(style.background));
    ImGui::PushStyleColor(ImGuiCol_Border, ToImGui(style.border));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(style.padding, style.padding));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, style.rounding);
    ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, style.rounding);
    // A fully transparent border gets no width, so it takes up no space either.
    const float border = style.border.a > 0.0f ? 1.0f : 0.0f;
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, border);
    ImGui::PushStyleVar(ImGuiStyleVar_ChildBorderSize, border);
  }
  ~ScopedFrameStyle() {
    // The counts must match the pushes in the constructor, or ImGui's style stacks go out of
    // balance.
    ImGui::PopStyleVar(5);
    ImGui::PopStyleColor(3);
  }
  ScopedFrameStyle(const ScopedFrameStyle&) = delete;
  ScopedFrameStyle& operator=(const ScopedFrameStyle&) = delete;
};

}  // namespace

// The lower bound keeps ApplyFontScale from dividing by zero. fontPixels_ starts from the clamped
// member, so bakedFontPixels_ has to be declared before it.
ImGuiDebugGuiBackend::ImGuiDebugGuiBackend(float bakedFontPixels)
    : bakedFontPixels_(std::max(1.0f, bakedFontPixels)), fontPixels_(bakedFontPixels_) {}

void ImGuiDebugGuiBackend::BeginFrame() {
  // Restarting the count gives a control the same id each frame as long as the calls come in the
  // same order; an extra item shifts the ids after it. The maps of remembered sizes and positions
  // are kept, since the next frame looks them up.
  nextId_ = 0;
  containers_.clear();
  layouts_.clear();
}

// ImGui mixes the current window's id stack into the hash, so this is called before the child it
// names is opened.
std::uint32_t ImGuiDebugGuiBackend::NextId(const char* kind) {
  return ImGui::GetID(fmt::format("##DebugGui{}{}", kind, nextId_++).c_str());
}

void ImGuiDebugGuiBackend::PushContainer(bool child) {
  const float inherited =
      child && !containers_.empty() ? containers_.back().inheritedScale * containers_.back().ownScale : 1.0f;
  containers_.push_back({child, inherited, 1.0f});
  // A container starts with its own vertical layout, so its contents do not continue a row outside
  // it.
  layouts_.push_back({false, 0, 0, 0.0f});
  ApplyFontScale();
}

void ImGuiDebugGuiBackend::EndContainer() {
  // An End without a Begin is ignored, so ImGui never sees the unmatched call.
  if (containers_.empty()) return;
  const bool child = containers_.back().child;
  containers_.pop_back();
  layouts_.pop_back();
  if (child)
    ImGui::EndChild();
  else
    ImGui::End();
  if (!containers_.empty()) ApplyFontScale();  // a size set inside the child holds for what follows
}

void ImGuiDebugGuiBackend::ApplyFontScale() {
  if (containers_.empty()) return;
  Container& c = containers_.back();
  // Divides out what the enclosing containers already scale by. With a 16 pixel baked font and 32
  // wanted, a window gets 2 and a child inside it gets 1; asking for 16 in that child gives 0.5.
  c.ownScale = fontPixels_ / (bakedFontPixels_ * c.inheritedScale);
  ImGui::SetWindowFontScale(c.ownScale);
}

void ImGuiDebugGuiBackend::BeforeItem() {
  if (layouts_.empty()) return;
  Layout& layout = layouts_.back();
  // ImGui starts a new line after each item. The first item of a row skips SameLine, or it would
  // join whatever came before the group.
  if (layout.horizontal && layout.items > 0) ImGui::SameLine();
  ++layout.items;
}

Rect ImGuiDebugGuiBackend::BeginWindow(int id, std::string_view title, const Rect& rect) {
  auto last = windowRects_.find(id);
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoCollapse;
  // The position is forced only when the caller's rectangle differs from where the window last
  // was. Passing back the returned rectangle therefore lets the user drag the window, while
  // passing the original one again pulls it back.
  if (last == windowRects_.end() || last->second != rect) {
    ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y), ImGuiCond_Always);
    if (rect.width > 0 && rect.height > 0) ImGui::SetNextWindowSize(ImVec2(rect.width, rect.height), ImGuiCond_Always);
  }
  if (rect.width <= 0 || rect.height <= 0) flags |= ImGuiWindowFlags_AlwaysAutoResize;
  // ImGui builds the window's identity from the part after ###, so the title can change without
  // making a new window.
  ImGui::Begin(fmt::format("{}###DebugGuiWindow{}", title, id).c_str(), nullptr, flags);
  const ImVec2 pos = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  const Rect placed{pos.x, pos.y, size.x, size.y};
  windowRects_[id] = placed;
  PushContainer(false);
  return placed;
}

void ImGuiDebugGuiBackend::EndWindow() { EndContainer(); }

void ImGuiDebugGuiBackend::BeginArea(const Rect& rect, const GuiStyle& style) {
  const std::string name = fmt::format("##DebugGuiArea{}", nextId_++);
  const ScopedFrameStyle frame(style);
  // An outermost area has no window to sit in, so it becomes an undecorated one of its own at
  // screen coordinates.
  if (containers_.empty()) {
    ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(rect.width, rect.height), ImGuiCond_Always);
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing);
    PushContainer(false);
    return;
  }
  ImGui::SetCursorPos(ImVec2(rect.x, rect.y));  // relative to the enclosing window, as documented
  ImGui::BeginChild(name.c_str(), ImVec2(rect.width, rect.height), style.border.a > 0.0f);
  PushContainer(true);
}

void ImGuiDebugGuiBackend::EndArea() { EndContainer(); }

void ImGuiDebugGuiBackend::BeginScrollView(Vector2& scroll, const Vector2& size, bool alwaysShowHorizontal,
                                           bool alwaysShowVertical) {
  BeforeItem();
  const std::uint32_t id = NextId("Scroll");
  ImGuiWindowFlags flags = ImGuiWindowFlags_HorizontalScrollbar;
  if (alwaysShowHorizontal) flags |= ImGuiWindowFlags_AlwaysHorizontalScrollbar;
  if (alwaysShowVertical) flags |= ImGuiWindowFlags_AlwaysVerticalScrollbar;
  ImGui::BeginChild(id, ToImGui(size), false, flags);
  auto last = scrolls_.find(id);
  if (last == scrolls_.end() || last->second != scroll) {
    // The caller moved it: ImGui applies this from the next frame on.
    ImGui::SetScrollX(scroll.x);
    ImGui::SetScrollY(scroll.y);
  } else {
    // The caller left the value alone, so ImGui's current position, including the user's
    // scrolling, is written back to it.
    scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
  }
  // Storing the requested value makes the next frame read instead of set. If 500 was asked for and
  // ImGui stops at 300, the caller gets 300 then.
  scrolls_[id] = scroll;
  PushContainer(true);
}

void ImGuiDebugGuiBackend::EndScrollView() { EndContainer(); }

void ImGuiDebugGuiBackend::BeginGroup(bool horizontal, const GuiStyle& style) {
  BeforeItem();
  const std::uint32_t id = NextId("Group");
  const bool framed = style.background.a > 0.0f || style.border.a > 0.0f;
  // No size is known the first time a group appears, so its frame shows from the second frame on.
  if (auto size = groupSizes_.find(id); framed && size != groupSizes_.end()) {
    // Drawn before the contents so they sit on top; the size is last frame's, the usual
    // immediate-mode compromise for a background of unknown extent.
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const ImVec2 max(min.x + size->second.x, min.y + size->second.y);
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddRectFilled(min, max, ImGui::GetColorU32(ToImGui(style.background)), style.rounding);
    if (style.border.a > 0.0f) draw->AddRect(min, max, ImGui::GetColorU32(ToImGui(style.border)), style.rounding);
  }
  ImGui::BeginGroup();
  if (style.padding > 0.0f) {
    const ImVec2 at = ImGui::GetCursorPos();
    ImGui::SetCursorPos(ImVec2(at.x + style.padding, at.y + style.padding));
    // The inner group makes every line start at the shifted column; moving the cursor alone would
    // indent just the first.
    ImGui::BeginGroup();
  }
  // The padding is kept because EndGroup needs it to know whether an inner group is open.
  layouts_.push_back({horizontal, 0, id, style.padding});
}

void ImGuiDebugGuiBackend::EndGroup() {
  if (layouts_.empty()) return;
  const Layout layout = layouts_.back();
  layouts_.pop_back();
  if (layout.padding > 0.0f) {
    ImGui::EndGroup();
    const ImVec2 inner = ImGui::GetItemRectMax();
    ImGui::SetCursorScreenPos(inner);
    // An empty item at the contents' lower right corner stretches the outer group by the padding:
    // 100x40 of contents with padding 8 measures 116x56.
    ImGui::Dummy(ImVec2(layout.padding, layout.padding));
  }
  ImGui::EndGroup();
  const ImVec2 size = ImGui::GetItemRectSize();
  groupSizes_[layout.id] = {size.x, size.y};
}

void ImGuiDebugGuiBackend::Label(std::string_view text, const Color& color) {
  BeforeItem();
  ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(color));
  // Passing the end pointer means the text needs no terminator, and a % sign is drawn as it is.
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::PopStyleColor();
}

bool ImGuiDebugGuiBackend::Button(std::string_view text, float width, float height) {
  BeforeItem();
  // Controls are told apart by their order in the frame, so equal captions do not collide.
  ImGui::PushID(nextId_++);
  const bool clicked = ImGui::Button(std::string(text).c_str(), ImVec2(width, height));
  ImGui::PopID();
  return clicked;
}

bool ImGuiDebugGuiBackend::Toggle(bool value, std::string_view text) {
  BeforeItem();
  ImGui::PushID(nextId_++);
  // Checkbox flips the local copy, so the return value is the new state and the caller has to
  // store it.
  ImGui::Checkbox(std::string(text).c_str(), &value);
  ImGui::PopID();
  return value;
}

bool ImGuiDebugGuiBackend::TextField(std::string& text, float width, float height) {
  BeforeItem();
  ImGui::PushID(nextId_++);
  if (width > 0.0f) ImGui::SetNextItemWidth(width);
  const ImVec2 padding = ImGui::GetStyle().FramePadding;
  // A field is as tall as the font plus twice this padding: 30 pixels with a 16 pixel font gives
  // 7. A height below the font size gives 0.
  const float padY = height > 0.0f ? std::max(0.0f, (height - ImGui::GetFontSize()) * 0.5f) : padding.y;
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(padding.x, padY));
  const bool changed = ImGui::InputText("##text", &text);
  ImGui::PopStyleVar();
  ImGui::PopID();
  return changed;
}

void ImGuiDebugGuiBackend::SetFontSize(float pixels) {
  // The size outlasts the current container and the frame, as PushContainer applies it to each new
  // one. Set outside any container, it takes effect when the next opens.
  fontPixels_ = pixels;
  ApplyFontScale();
}

#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/gui/DebugGui.h"
#include "platform/gui/DebugGuiBackend.h"

// A debug GUI backend that writes down what a frame drew and plays a user: it clicks the
// buttons named in `click`, answers toggles from `toggleAnswers` and types `typed` into every
// text field.
class RecordingGuiBackend final : public DebugGuiBackend {
public:
  struct Call {
    std::string kind;  // "Window", "Area", "ScrollView", "BeginH", "BeginV", "End", "Label", ...
    std::string text;
    Rect rect{};
    Vector2 size{0.0f};
    GuiStyle style{};
    Color color{};
    bool horizontalBars = false;
    bool verticalBars = false;
    float fontSize = 0.0f;
  };

  std::vector<Call> calls;
  std::set<std::string, std::less<>> click;
  std::map<std::string, bool, std::less<>> toggleAnswers;
  std::string typed;
  // Where the user dragged the window to; empty keeps the rectangle asked for.
  std::optional<Rect> windowMovedTo;

  std::vector<Call> Of(std::string_view kind) const {
    std::vector<Call> found;
    for (const Call& call : calls) {
      if (call.kind == kind) found.push_back(call);
    }
    return found;
  }
  std::vector<std::string> TextsOf(std::string_view kind) const {
    std::vector<std::string> texts;
    for (const Call& call : Of(kind)) texts.push_back(call.text);
    return texts;
  }

  Rect BeginWindow(int id, std::string_view title, const Rect& rect) override {
    Push({.kind = "Window", .text = std::to_string(id) + " " + std::string(title), .rect = rect});
    return windowMovedTo.value_or(rect);
  }
  void EndWindow() override { Push({.kind = "End"}); }
  void BeginArea(const Rect& rect, const GuiStyle& style) override {
    Push({.kind = "Area", .rect = rect, .style = style});
  }
  void EndArea() override { Push({.kind = "End"}); }
  void BeginScrollView(Vector2& scroll, const Vector2& size, bool alwaysShowHorizontal,
                       bool alwaysShowVertical) override {
    Push({.kind = "ScrollView",
          .size = size,
          .horizontalBars = alwaysShowHorizontal,
          .verticalBars = alwaysShowVertical});
    scroll += Vector2{0.0f, 7.0f};  // as if the user scrolled a little
  }
  void EndScrollView() override { Push({.kind = "End"}); }
  void BeginGroup(bool horizontal, const GuiStyle& style) override {
    Push({.kind = horizontal ? "BeginH" : "BeginV", .style = style});
  }
  void EndGroup() override { Push({.kind = "End"}); }
  void Label(std::string_view text, const Color& color) override {
    Push({.kind = "Label", .text = std::string(text), .color = color});
  }
  bool Button(std::string_view text, float width, float height) override {
    Push({.kind = "Button", .text = std::string(text), .size = {width, height}});
    return click.contains(text);
  }
  bool Toggle(bool value, std::string_view text) override {
    Push({.kind = "Toggle", .text = std::string(text)});
    const auto answer = toggleAnswers.find(text);
    return answer != toggleAnswers.end() ? answer->second : value;
  }
  bool TextField(std::string& text, float width, float height) override {
    Push({.kind = "TextField", .text = text, .size = {width, height}});
    text += typed;
    return !typed.empty();
  }
  void SetFontSize(float pixels) override { currentFontSize_ = pixels; }

private:
  void Push(Call call) {
    call.fontSize = currentFontSize_;
    calls.push_back(std::move(call));
  }

  float currentFontSize_ = DebugGui::kDefaultFontSize;
};

// Runs each engine frame's GUI pass on the recorder; every frame starts a fresh record.
class RecordingGuiPresenter final : public FramePresenter {
public:
  explicit RecordingGuiPresenter(RecordingGuiBackend& backend) : backend_(backend) {}
  void BeginGui() override {
    backend_.calls.clear();
    DebugGui::BeginFrame(backend_);
  }
  void EndGui() override { DebugGui::EndFrame(); }

private:
  RecordingGuiBackend& backend_;
};

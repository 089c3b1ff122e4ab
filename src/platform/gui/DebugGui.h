#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/gui/GuiStyle.h"
#include "platform/render/Rect.h"

class DebugGuiBackend;

// The immediate-mode debug GUI, called from components' OnGUI. Every rectangle and size is in
// window pixels (origin top left, y down) of the actual window, not the 1920x1080 reference of the
// UI canvas, so a debug panel keeps its size when the window is resized. A width or height of 0
// lets the control size itself.
//
// Outside a GUI frame (headless without a GUI, or before the presenter began one) every call
// does nothing: Button returns false, Toggle its value, TextField its text. An End without its
// Begin is ignored and a Begin left open is closed at the end of its window or frame; both are
// logged once.
class DebugGui {
public:
  // A movable window with a title bar; `content` lays out its contents. Returns the rectangle
  // after the user moved or resized it, to pass back next frame.
  static Rect Window(int id, std::string_view title, const Rect& rect, const std::function<void()>& content);

  // A fixed region (inside a window: relative to it; otherwise on the screen) for the calls up
  // to EndArea.
  static void BeginArea(const Rect& rect, const GuiStyle& style = GuiStyle::None());
  static void EndArea();

  // A region of `size` whose contents scroll; `scroll` is read and updated.
  static void BeginScrollView(Vector2& scroll, const Vector2& size, bool alwaysShowHorizontal = false,
                              bool alwaysShowVertical = false);
  static void EndScrollView();

  // Lay the controls up to the matching End side by side, or one under the other.
  static void BeginHorizontal(const GuiStyle& style = GuiStyle::None());
  static void EndHorizontal();
  static void BeginVertical(const GuiStyle& style = GuiStyle::None());
  static void EndVertical();

  static void Label(std::string_view text, const Color& color = Color{});
  // True on the frame the button was clicked (pressed and released over it).
  static bool Button(std::string_view text, float width = 0.0f, float height = 0.0f);
  // Returns the toggle's new value.
  static bool Toggle(bool value, std::string_view text);
  // Returns the edited text.
  static std::string TextField(std::string_view text, float width = 0.0f, float height = 0.0f);

  // Text size in pixels for what follows, until changed again (kept across frames).
  static void SetFontSize(float pixels);
  static float fontSize();
  static constexpr float kDefaultFontSize = 18.0f;

  // Framing, for the backend's owner: calls between these reach `backend`.
  static void BeginFrame(DebugGuiBackend& backend);
  static void EndFrame();
  static bool inFrame();
};

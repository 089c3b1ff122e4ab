#pragma once

#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/gui/GuiStyle.h"
#include "platform/render/Rect.h"

// What draws the debug GUI (Dear ImGui in the SDL layer). DebugGui only calls it inside a frame
// and with balanced Begin/End pairs, so an implementation never sees a stray End.
class DebugGuiBackend {
public:
  virtual ~DebugGuiBackend() = default;

  // Returns the window's rectangle after this frame's dragging and resizing.
  virtual Rect BeginWindow(int id, std::string_view title, const Rect& rect) = 0;
  virtual void EndWindow() = 0;
  virtual void BeginArea(const Rect& rect, const GuiStyle& style) = 0;
  virtual void EndArea() = 0;
  // Reads the caller's scroll position and writes back where the user scrolled to.
  virtual void BeginScrollView(Vector2& scroll, const Vector2& size, bool alwaysShowHorizontal,
                               bool alwaysShowVertical) = 0;
  virtual void EndScrollView() = 0;
  virtual void BeginGroup(bool horizontal, const GuiStyle& style) = 0;
  virtual void EndGroup() = 0;

  virtual void Label(std::string_view text, const Color& color) = 0;
  virtual bool Button(std::string_view text, float width, float height) = 0;
  virtual bool Toggle(bool value, std::string_view text) = 0;
  // Edits `text` in place; true when the user changed it this frame.
  virtual bool TextField(std::string& text, float width, float height) = 0;
  virtual void SetFontSize(float pixels) = 0;
};

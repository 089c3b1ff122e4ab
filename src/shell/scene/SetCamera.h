#pragma once

#include <string_view>

#include "platform/core/Component.h"

// Draws the popup windows through the stage's UI camera: when created, gives the canvas of the
// scene object kCanvasObject the camera of the object kCameraObject, so the popups lay out
// over that camera's viewport and are drawn with it (see Canvas). Whatever is missing (either
// object, the canvas or the camera on it) is logged, and the canvas stays as it was.
class SetCamera final : public Component {
public:
  static constexpr std::string_view kCanvasObject = "CanvasOverlay(for popups)";
  static constexpr std::string_view kCameraObject = "Game3DUICameraLeft";

protected:
  void Awake() override;
};

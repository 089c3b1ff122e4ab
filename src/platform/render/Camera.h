#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Rect.h"
#include "platform/render/RenderLayer.h"

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// Where a point lands on screen: pixel coordinates (origin top-left, y down) and its distance
// in front of the camera along the view direction.
struct ScreenPoint {
  Vector2 pixel;
  float depth = 0;
};

// What projecting a world point needs of a camera, taken from it once: a frame projects
// thousands of corners through a camera that does not move meanwhile, and each would otherwise
// pay for the inverse of its matrix. Gives exactly the points Camera::WorldToScreenPoint gives.
struct ScreenProjection {
  Matrix4x4 worldToCamera{1.0f};
  Rect pixels;
  float aspect = 1;
  bool orthographic = true;
  float halfHeight = 1;  // orthographic: half the visible height, never 0
  float tanHalfFov = 0;  // perspective: tangent of half the vertical field of view
  float nearClipPlane = 0;

  std::optional<ScreenPoint> WorldToScreenPoint(const Vector3& world) const;
};

// Looks along its transform's forward axis (+z), up is +y. Orthographic by default:
// orthographicSize is half the visible height in world units. Perspective uses the vertical
// fieldOfView in degrees. rect is the viewport as fractions of the screen, origin bottom-left,
// so two cameras can split it. Cameras draw by depth, lowest first. A camera draws a renderer
// when the renderer's object is on a render layer of cullingMask and its sorting layer is one of
// cullingLayers: the first picks what each camera sees (an avatar seen by its own camera), the
// second cuts the sorted draw list into the stretches drawn behind and over another camera.
class Camera final : public Component {
public:
  bool orthographic = true;
  float orthographicSize = 5.0f;
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Rect rect{0, 0, 1, 1};
  float depth = 0;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  // Sorting layer ids this camera draws; empty draws every layer.
  std::vector<int> cullingLayers;
  // Render layers this camera draws, one bit per layer (RenderLayer::Mask); all by default.
  std::uint32_t cullingMask = RenderLayer::kEverything;

  // Width over height of the viewport in pixels, unless set explicitly.
  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_.reset(); }

  // The viewport in screen pixels, origin top-left.
  Rect pixelRect() const;
  bool DrawsLayer(int sortingLayerID) const;
  // Whether an object on that render layer is drawn by this camera.
  bool DrawsRenderLayer(int layer) const { return (cullingMask & RenderLayer::Mask(layer)) != 0; }

  // World to camera space: origin at the camera, +z forward, +y up; scale is ignored.
  Matrix4x4 worldToCameraMatrix() const;
  // Screen position of a world point; empty when a perspective camera has it behind the near plane.
  std::optional<ScreenPoint> WorldToScreenPoint(const Vector3& world) const;
  // The camera as it is now, for projecting many points.
  ScreenProjection screenProjection() const;
  // The world point under a screen pixel at `depth` in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector2& pixel, float depth) const;

  // Active cameras of all loaded scenes, in drawing order (depth, then scene order).
  static std::vector<Camera*> allCameras();
  // The first camera to draw, or null.
  static Camera* main();

private:
  std::optional<float> aspect_;
};

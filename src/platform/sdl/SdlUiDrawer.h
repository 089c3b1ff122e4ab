#pragma once

#include <optional>

#include <SDL_rect.h>

#include "platform/render/Mesh2D.h"
#include "platform/sdl/SdlMeshDrawer.h"

struct SDL_Renderer;
class Canvas;
class GameObject;
class Image;
class SdlTextCache;
class SdlTextureCache;
class Text;

// Draws a canvas' tree over the world: depth first in hierarchy order, so later siblings land
// on top, each element's alpha multiplied by the group alpha of every CanvasGroup above it. A
// canvas drawn through a camera stays inside that camera's viewport.
class SdlUiDrawer {
public:
  // `offscreen` and `tally` are as the mesh drawer takes them.
  SdlUiDrawer(SDL_Renderer* renderer, SDL_Surface* offscreen, PixelTally& tally, SdlTextureCache& textures,
              SdlTextCache& texts)
      : renderer_(renderer), tally_(tally), textures_(textures), texts_(texts), meshes_(renderer, offscreen, tally) {}

  void DrawCanvas(const Canvas& canvas);

private:
  void DrawTree(const Canvas& canvas, GameObject& object, float parentAlpha);
  void DrawImage(const Canvas& canvas, Image& image, float alpha);
  void DrawText(const Canvas& canvas, Text& text, float alpha);

  // Sets the renderer's clip to the canvas' own, or clears it for an overlay.
  void ClipToCanvas();

  SDL_Renderer* renderer_;
  PixelTally& tally_;
  SdlTextureCache& textures_;
  SdlTextCache& texts_;
  SdlMeshDrawer meshes_;
  Mesh2D mesh_;
  std::optional<SDL_Rect> canvasClip_;  // the viewport of the camera the canvas is drawn through
};

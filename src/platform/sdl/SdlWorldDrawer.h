#pragma once

#include "platform/render/Mesh2D.h"
#include "platform/sdl/SdlMeshDrawer.h"

struct SDL_Renderer;
class Camera;
struct ScreenProjection;
class ParticleSystem;
class SdlTextCache;
class SdlTextureCache;
class SpriteRenderer;
class TextMesh;

// Draws what one camera sees into its viewport: clears it with the sky colour, then every
// renderer in sorting order, each quad projected corner by corner through the camera.
class SdlWorldDrawer {
public:
  // `offscreen` and `tally` are as the mesh drawer takes them.
  SdlWorldDrawer(SDL_Renderer* renderer, SDL_Surface* offscreen, PixelTally& tally, SdlTextureCache& textures,
                 SdlTextCache& texts)
      : renderer_(renderer), tally_(tally), textures_(textures), texts_(texts), meshes_(renderer, offscreen, tally) {}

  void DrawCamera(const Camera& camera);

private:
  void DrawSprite(const ScreenProjection& camera, const SpriteRenderer& sprite);
  void DrawTextMesh(const ScreenProjection& camera, const TextMesh& text);
  void DrawParticles(const Camera& camera, const ScreenProjection& projection, const ParticleSystem& particles);

  SDL_Renderer* renderer_;
  PixelTally& tally_;
  SdlTextureCache& textures_;
  SdlTextCache& texts_;
  SdlMeshDrawer meshes_;
  Mesh2D mesh_;
};

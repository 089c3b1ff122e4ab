#pragma once

#include <array>
#include <vector>

#include <SDL_render.h>

#include "platform/render/Mesh2D.h"
#include "platform/render/Pixels.h"
#include "platform/sdl/SoftwareTriangles.h"

// Draws screen-space meshes with the pixels DrawScreenMesh gives. On SDL's software renderer
// (headless frames, screenshots) SDL fills every non-rectangular triangle one pixel at a time
// with a division per texel; here those triangles are rasterized to the same pixels into a
// layer that reaches the target in one blit. The triangle pairs SDL already turns into
// rectangle copies, triangles with blended vertex colours, other renderers and textures
// without CPU pixels still go to SDL.
class SdlMeshDrawer {
public:
  explicit SdlMeshDrawer(SDL_Renderer* renderer);
  ~SdlMeshDrawer();
  SdlMeshDrawer(const SdlMeshDrawer&) = delete;
  SdlMeshDrawer& operator=(const SdlMeshDrawer&) = delete;

  // `texels` are the CPU pixels `texture` was uploaded from (null when unknown or untextured).
  void Draw(SDL_Texture* texture, const Pixels* texels, const Mesh2D& mesh);

private:
  using Triangle = std::array<int, 3>;
  bool CanRasterize(SDL_Texture* texture, const Pixels* texels, const Mesh2D& mesh) const;
  bool OpenLayer();
  void FlushLayer();
  void DrawTriangle(SDL_Texture* texture, const Pixels* texels, const Triangle& t);
  void SubmitToSdl(SDL_Texture* texture, const int* indices, int count);

  SDL_Renderer* renderer_;
  bool software_ = false;
  SDL_Texture* layerTexture_ = nullptr;
  int layerWidth_ = 0;
  int layerHeight_ = 0;
  TriangleLayer layer_;
  std::vector<SDL_Vertex> vertices_;
};

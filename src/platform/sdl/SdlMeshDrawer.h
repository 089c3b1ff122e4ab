#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <SDL_render.h>

#include "platform/render/Mesh2D.h"
#include "platform/render/Pixels.h"
#include "platform/sdl/SoftwareTriangles.h"

struct SDL_Surface;

// Target pixels a frame wrote, a pixel written twice counting twice: the frame's memory traffic,
// which the drawing benchmark sets against plain memory bandwidth.
struct PixelTally {
  std::uint64_t pixels = 0;
};

// Draws screen-space meshes with the pixels DrawScreenMesh gives. On SDL's software renderer
// (headless frames, screenshots, a window without a GPU) SDL fills every non-rectangular
// triangle one pixel at a time with a division per texel; here those triangles are rasterized
// to the same pixels straight into the surface the renderer draws into. The triangle pairs SDL
// already turns into rectangle copies, triangles with blended vertex colours, other renderers,
// render targets and textures without CPU pixels still go to SDL, in submission order.
class SdlMeshDrawer {
public:
  // `offscreen` is the surface of a software renderer made for one (null for a window's
  // renderer, whose surface is the window's).
  SdlMeshDrawer(SDL_Renderer* renderer, SDL_Surface* offscreen, PixelTally& tally);
  SdlMeshDrawer(const SdlMeshDrawer&) = delete;
  SdlMeshDrawer& operator=(const SdlMeshDrawer&) = delete;

  // `texels` are the CPU pixels `texture` was uploaded from (null when unknown or untextured).
  void Draw(SDL_Texture* texture, const Pixels* texels, const Mesh2D& mesh);

private:
  using Triangle = std::array<int, 3>;
  bool CanRasterize(SDL_Texture* texture, const Pixels* texels, const Mesh2D& mesh) const;
  SDL_Surface* OpenTarget();
  void DrawTriangle(SDL_Texture* texture, const Pixels* texels, const Triangle& t);
  void SubmitToSdl(SDL_Texture* texture, const int* indices, int count);

  SDL_Renderer* renderer_;
  SDL_Surface* offscreen_;
  PixelTally& tally_;
  bool software_ = false;
  bool sdlPending_ = false;  // SDL holds drawing of this mesh not yet done
  TargetPixels target_;
  std::vector<SDL_Vertex> vertices_;
};

#pragma once

#include <cstdint>
#include <optional>

#include <SDL_rect.h>
#include <SDL_render.h>
#include <SDL_surface.h>

#include "platform/render/Pixels.h"

// The 32-bit surface SDL's software renderer draws into, opened for writing: triangles are
// blended straight into it, each pixel once, instead of going through SDL one pixel at a time.
struct TargetPixels {
  std::uint8_t* pixels = nullptr;
  int pitch = 0;  // bytes per row
  // Only pixels inside are changed: the target's bounds and clip rectangle. The last few pixels
  // of a span may be blended as a group of four whose other lanes read and write back, unchanged,
  // up to three pixels after it in the same row's memory.
  SDL_Rect clip{};
  int redShift = 0;  // where each 8-bit channel sits in a pixel word
  int greenShift = 8;
  int blueShift = 16;
  int alphaShift = 24;  // negative when the target keeps no alpha
  // SDL blends a texture into a target of the textures' own byte order (R, G, B, A) with
  // different rounding than into any other layout. The triangles round as that target's blits
  // do, so a sprite looks the same whether SDL copied it or it was rasterized here.
  bool textureLayout = true;
  std::uint64_t pixelsWritten = 0;  // covered pixels since the target was opened, for the frame's cost
};

// The pixels of a surface of four 8-bit channels on byte boundaries (any 32-bit RGB or RGBA
// layout), clipped to the whole surface; nothing for other surfaces, which SDL draws.
std::optional<TargetPixels> TargetPixelsOf(SDL_Surface& surface);

// Rasterizes one triangle of uniform vertex colour by the rules of SDL's software renderer,
// covering exactly the pixels its SDL_RenderGeometry covers with exactly the texels it picks:
// corners truncated to whole pixels, pixel centres sampled, the top-left fill rule, nearest
// texel. A covered pixel receives texel x colour (the colour alone when `texels` is null),
// alpha-blended over what the target holds; fully transparent results leave it untouched, and
// rows and columns outside the clip rectangle are never stepped through (see TargetPixels::clip).
void RasterizeTriangle(TargetPixels& target, const Pixels* texels, const SDL_Vertex& v0, const SDL_Vertex& v1,
                       const SDL_Vertex& v2);

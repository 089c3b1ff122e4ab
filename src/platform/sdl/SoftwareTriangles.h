#pragma once

#include <cstdint>
#include <functional>

#include <SDL_rect.h>
#include <SDL_render.h>

#include "platform/render/Pixels.h"

// An RGBA buffer (bytes R, G, B, A, straight alpha) standing for a region of the render target,
// which `flush` alpha-blends onto it. Triangles are written into it rather than blended one
// pixel at a time, so a whole sprite reaches the target in one fast blit. Rectangles are in
// target pixels; target pixel (x, y) is stored at (x - origin.x, y - origin.y), so a small
// sprite keeps reusing the same, cached, corner of the buffer.
struct TriangleLayer {
  std::uint8_t* pixels = nullptr;
  int pitch = 0;  // bytes per row
  SDL_Point origin{};
  SDL_Rect clip{};              // only pixels inside are written: the target's bounds and clip rectangle
  SDL_Rect dirty{};             // holds every pixel written since the last flush; all zero outside it
  std::function<void()> flush;  // blends `dirty` onto the target, zeroes it and empties `dirty`
};

// Rasterizes one triangle of uniform vertex colour by the rules of SDL's software renderer,
// covering exactly the pixels its SDL_RenderGeometry covers with exactly the texels it picks:
// corners truncated to whole pixels, pixel centres sampled, the top-left fill rule, nearest
// texel. A covered pixel receives texel x colour (the colour alone when `texels` is null);
// transparent results are skipped. Where the layer already holds colour (an earlier,
// overlapping triangle) it is flushed first, so overlaps blend in submission order.
void RasterizeTriangle(TriangleLayer& layer, const Pixels* texels, const SDL_Vertex& v0, const SDL_Vertex& v1,
                       const SDL_Vertex& v2);

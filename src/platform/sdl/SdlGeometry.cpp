/*
 * Converts meshes, colours and rectangles from the engine's floats to SDL's types, and submits
 * meshes through SDL_RenderGeometry with alpha blending.
 */
#include "platform/sdl/SdlGeometry.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

// Clamping comes before the scaling, so a channel of 1.2 gives 255 instead of wrapping round. A
// channel of 0.5 becomes 127.5, which lround takes to 128.
unsigned char ToByte(float channel) {
  return static_cast<unsigned char>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

void ToSdlVertices(const Mesh2D& mesh, std::vector<SDL_Vertex>& out) {
  // clear keeps the capacity, so a vector reused between calls stops allocating once it has held
  // the largest mesh.
  out.clear();
  out.reserve(mesh.vertices.size());
  for (const Mesh2D::Vertex& v : mesh.vertices) {
    out.push_back({{v.position.x, v.position.y},
                   {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                   {v.uv.x, v.uv.y}});
  }
}

void DrawScreenMesh(SDL_Renderer* renderer, SDL_Texture* texture, const Mesh2D& mesh) {
  if (mesh.empty()) return;
  // Reused between calls: the frame submits thousands of small meshes.
  thread_local std::vector<SDL_Vertex> vertices;
  ToSdlVertices(mesh, vertices);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), mesh.indices.data(),
                     static_cast<int>(mesh.indices.size()));
}

SDL_Rect PixelClip(const Rect& px) {
  return {static_cast<int>(std::lround(px.x)), static_cast<int>(std::lround(px.y)),
          static_cast<int>(std::lround(px.width)), static_cast<int>(std::lround(px.height))};
}

#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

// Triangles ready for the rasterizer: positions in the target space of whoever built it
// (canvas units for UI meshes, screen pixels after projection), texture coordinates 0..1
// (v grows downwards, as in the texture's rows) and a per-vertex colour.
struct Mesh2D {
  struct Vertex {
    Vector2 position;
    Vector2 uv;
    Color color;
  };
  TextureId texture = 0;  // 0: untextured (plain colour)
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  bool empty() const { return indices.empty(); }
  // Appends a quad given corners in the order bottom-left, bottom-right, top-right, top-left.
  void AddQuad(const Vertex& bl, const Vertex& br, const Vertex& tr, const Vertex& tl);
  // Appends a triangle fan around vertex `center`, already pushed, through `rim` in order.
  void AddFan(const Vertex& center, const std::vector<Vertex>& rim);
};

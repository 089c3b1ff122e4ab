/*
 * Appends quads and fans to the mesh's vertex and index lists, offsetting new indices by the
 * vertex count taken before the insert so that they point at the new vertices.
 */
#include "platform/render/Mesh2D.h"

void Mesh2D::AddQuad(const Vertex& bl, const Vertex& br, const Vertex& tr, const Vertex& tl) {
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), {bl, br, tr, tl});
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Mesh2D::AddFan(const Vertex& center, const std::vector<Vertex>& rim) {
  if (rim.size() < 2) return;
  const int base = static_cast<int>(vertices.size());
  vertices.push_back(center);
  vertices.insert(vertices.end(), rim.begin(), rim.end());
  // A rim of n points gives n - 1 triangles; the fan does not close itself, so a full circle must
  // repeat its first point.
  for (int i = 0; i + 1 < static_cast<int>(rim.size()); ++i) {
    indices.insert(indices.end(), {base, base + 1 + i, base + 2 + i});
  }
}

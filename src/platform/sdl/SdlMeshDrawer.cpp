/*
 * Draws meshes on SDL's software renderer partly through SDL and partly by writing pixels into its
 * surface. Draw asks CanRasterize and OpenTarget first, and if either declines, the whole mesh
 * goes to DrawScreenMesh. Otherwise neighbouring triangles that form a rectangle go to SDL as a
 * pair, other single-coloured triangles go to RasterizeTriangle, and the rest go to SDL one by
 * one. Both routes blend onto the same pixels, so sdlPending_ records when SDL's queue must be
 * flushed before the next direct write.
 */
#include "platform/sdl/SdlMeshDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include <SDL.h>

#include "platform/sdl/SdlGeometry.h"

namespace {
bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// SDL's software renderer copies two consecutive triangles as one rectangle when they share an
// edge, are axis-aligned and of one colour (scaled with the texture's filter, not triangle
// sampling). This is its test, kept to the letter so exactly those pairs still go to SDL.
bool FormsRectangle(const std::vector<SDL_Vertex>& v, const std::array<int, 3>& prev, const std::array<int, 3>& cur) {
  // Compares indices, not positions, so corners stored twice as separate vertices do not count as
  // shared. Triangles 0,1,2 and 0,2,3 share 2; the same triangle twice shares 3 and is refused.
  int shared = 0;
  for (int p : prev) shared += std::find(cur.begin(), cur.end(), p) != cur.end() ? 1 : 0;
  if (shared != 2) return false;
  const auto at = [&](int k) { return v[static_cast<size_t>(k)].position; };
  const SDL_FPoint p0 = at(cur[0]), p1 = at(cur[1]), p2 = at(cur[2]);
  // Looks for the ends of the diagonal within the current triangle. With corners (0,0), (10,0) and
  // (0,10) no corner is both rightmost and lowest, so bottomRight falls to the last one, (0,10),
  // and the right-angle test below refuses the pair.
  int topLeft = 0, bottomRight = 0;
  if (p0.x <= p1.x && p0.y <= p1.y) {
    topLeft = p0.x <= p2.x && p0.y <= p2.y ? cur[0] : cur[2];
  } else {
    topLeft = p1.x <= p2.x && p1.y <= p2.y ? cur[1] : cur[2];
  }
  if (p0.x >= p1.x && p0.y >= p1.y) {
    bottomRight = p0.x >= p2.x && p0.y >= p2.y ? cur[0] : cur[2];
  } else {
    bottomRight = p1.x >= p2.x && p1.y >= p2.y ? cur[1] : cur[2];
  }
  // Finds the corner off the diagonal: for triangle 0,1,2 with diagonal 0 and 2 it skips 0 and
  // returns 1.
  const auto third = [&](const std::array<int, 3>& t) {
    for (int k : {t[0], t[1]}) {
      if (k != topLeft && k != bottomRight) return k;
    }
    return t[2];
  };
  const int c = third(cur), c2 = third(prev);
  const SDL_FPoint a = at(topLeft), b = at(bottomRight);
  // A remaining corner must take x from one end of the diagonal and y from the other: between
  // (0,0) and (10,5) only (0,5) and (10,0) pass.
  const auto rightAngled = [&](SDL_FPoint p) { return (a.x == p.x && b.y == p.y) || (a.y == p.y && b.x == p.x); };
  if (!rightAngled(at(c)) || !rightAngled(at(c2))) return false;
  const SDL_Color& color = v[static_cast<size_t>(topLeft)].color;
  return SameColor(color, v[static_cast<size_t>(bottomRight)].color) &&
         SameColor(color, v[static_cast<size_t>(c)].color) && SameColor(color, v[static_cast<size_t>(c2)].color);
}

// Target pixels a rectangle pair covers (SDL copies it), inside the clip rectangle.
std::uint64_t RectanglePixels(const std::vector<SDL_Vertex>& v, const int* indices, const SDL_Rect& clip) {
  float minX = v[static_cast<size_t>(indices[0])].position.x, maxX = minX;
  float minY = v[static_cast<size_t>(indices[0])].position.y, maxY = minY;
  for (int i = 1; i < 6; ++i) {
    const SDL_FPoint p = v[static_cast<size_t>(indices[i])].position;
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  // The bounding box is cut to the clip first: a rectangle from x 95 to 105 in a clip ending at
  // 100 counts as 5 wide. Both sides are tested below because two negative ones would multiply to
  // a positive area.
  const float w = std::min(maxX, static_cast<float>(clip.x + clip.w)) - std::max(minX, static_cast<float>(clip.x));
  const float h = std::min(maxY, static_cast<float>(clip.y + clip.h)) - std::max(minY, static_cast<float>(clip.y));
  return w > 0 && h > 0 ? static_cast<std::uint64_t>(w * h) : 0;
}

}  // namespace

SdlMeshDrawer::SdlMeshDrawer(SDL_Renderer* renderer, SDL_Surface* offscreen, PixelTally& tally)
    : renderer_(renderer), offscreen_(offscreen), tally_(tally) {
  SDL_RendererInfo info;
  // If the query fails this stays false, and Draw leaves each mesh to SDL.
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlMeshDrawer::Draw(SDL_Texture* texture, const Pixels* texels, const Mesh2D& mesh) {
  if (mesh.empty()) return;
  if (!CanRasterize(texture, texels, mesh) || OpenTarget() == nullptr) {
    DrawScreenMesh(renderer_, texture, mesh);
    return;
  }
  ToSdlVertices(mesh, vertices_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const std::vector<int>& indices = mesh.indices;
  // Holds a triangle back until the next one is known, as a rectangle shows only in a pair. For A,
  // B, C where B and C match, A is drawn when B arrives, then B and C go together.
  std::optional<Triangle> pending;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Triangle triangle{indices[i], indices[i + 1], indices[i + 2]};
    if (!pending) {
      pending = triangle;
    } else if (FormsRectangle(vertices_, *pending, triangle)) {
      const int pair[6] = {(*pending)[0], (*pending)[1], (*pending)[2], triangle[0], triangle[1], triangle[2]};
      SubmitToSdl(texture, pair, 6);
      tally_.pixels += RectanglePixels(vertices_, pair, target_.clip);
      pending.reset();
    } else {
      DrawTriangle(texture, texels, *pending);
      pending = triangle;
    }
  }
  if (pending) DrawTriangle(texture, texels, *pending);
  tally_.pixels += target_.pixelsWritten;
  // Target access lasts for one call, since a window's surface can be replaced between draws. Work
  // still queued in SDL may stay there: the next OpenTarget flushes it before any pixels are
  // written.
  target_ = {};
  sdlPending_ = false;
}

bool SdlMeshDrawer::CanRasterize(SDL_Texture* texture, const Pixels* texels, const Mesh2D& mesh) const {
  // Pixels are written at the mesh's own coordinates, so another render target, a scale or a
  // shifted viewport leaves the mesh to SDL.
  if (!software_ || SDL_GetRenderTarget(renderer_) != nullptr) return false;
  float scaleX = 0, scaleY = 0;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  if (scaleX != 1.0f || scaleY != 1.0f || viewport.x != 0 || viewport.y != 0) return false;
  // Meshes SDL refuses (it reports them) go to SDL unchanged.
  const int vertexCount = static_cast<int>(mesh.vertices.size());
  if (vertexCount < 3 || mesh.indices.size() % 3 != 0) return false;
  // The steps after this index the vertices without bounds checks.
  if (std::any_of(mesh.indices.begin(), mesh.indices.end(), [&](int k) { return k < 0 || k >= vertexCount; }))
    return false;
  if (texture == nullptr) return true;
  if (texels == nullptr || texels->empty() ||
      texels->rgba.size() < static_cast<size_t>(texels->width) * static_cast<size_t>(texels->height) * 4)
    return false;
  Uint32 format = 0;
  int width = 0, height = 0;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  if (SDL_QueryTexture(texture, &format, nullptr, &width, &height) != 0 ||
      SDL_GetTextureBlendMode(texture, &blend) != 0)
    return false;
  // The rasteriser reads `texels` in place of the texture, so the two must agree in size, and the
  // texture must have the format and blend mode that it stands in for.
  if (format != SDL_PIXELFORMAT_RGBA32 || width != texels->width || height != texels->height ||
      blend != SDL_BLENDMODE_BLEND)
    return false;
  return std::all_of(mesh.vertices.begin(), mesh.vertices.end(), [](const Mesh2D::Vertex& v) {
    return v.uv.x >= 0.0f && v.uv.y >= 0.0f && v.uv.x <= 1.0f && v.uv.y <= 1.0f;
  });
}

SDL_Surface* SdlMeshDrawer::OpenTarget() {
  SDL_Surface* surface = offscreen_;
  if (surface == nullptr) {
    // A window's software renderer draws into the window's surface.
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  }
  int width = 0, height = 0;
  // Direct writes need a surface that requires no locking and matches the output size, so that one
  // mesh unit is one surface pixel.
  if (surface == nullptr || SDL_MUSTLOCK(surface) || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 ||
      width != surface->w || height != surface->h)
    return nullptr;
  std::optional<TargetPixels> target = TargetPixelsOf(*surface);
  if (!target) return nullptr;
  // Whatever SDL still holds of earlier drawing lands first.
  SDL_RenderFlush(renderer_);
  target_ = *target;
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  const SDL_Rect bounds{0, 0, width, height};
  SDL_IntersectRect(&viewport, &bounds, &target_.clip);
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    // Without an overlap the clip is set to an explicit empty rectangle.
    if (!SDL_IntersectRect(&target_.clip, &clip, &target_.clip)) target_.clip = {0, 0, 0, 0};
  }
  return surface;
}

void SdlMeshDrawer::DrawTriangle(SDL_Texture* texture, const Pixels* texels, const Triangle& t) {
  const SDL_Vertex& a = vertices_[static_cast<size_t>(t[0])];
  const SDL_Vertex& b = vertices_[static_cast<size_t>(t[1])];
  const SDL_Vertex& c = vertices_[static_cast<size_t>(t[2])];
  // Corners of different colours need blending across the triangle, which is left to SDL.
  if (!SameColor(a.color, b.color) || !SameColor(a.color, c.color)) {
    SubmitToSdl(texture, t.data(), 3);
    return;
  }
  // What was handed to SDL for this mesh lands before the pixels written over it.
  if (sdlPending_) SDL_RenderFlush(renderer_);
  sdlPending_ = false;
  RasterizeTriangle(target_, texture != nullptr ? texels : nullptr, a, b, c);
}

// SDL may only queue the geometry here, so the flag tells DrawTriangle to flush before it writes
// over it.
void SdlMeshDrawer::SubmitToSdl(SDL_Texture* texture, const int* indices, int count) {
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices, count);
  sdlPending_ = true;
}

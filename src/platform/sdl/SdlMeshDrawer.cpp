#include "platform/sdl/SdlMeshDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>

#include <SDL.h>

#include "platform/log/Debug.h"
#include "platform/sdl/SdlGeometry.h"

namespace {
bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// SDL's software renderer copies two consecutive triangles as one rectangle when they share an
// edge, are axis-aligned and of one colour (scaled with the texture's filter, not triangle
// sampling). This is its test, kept to the letter so exactly those pairs still go to SDL.
bool FormsRectangle(const std::vector<SDL_Vertex>& v, const std::array<int, 3>& prev, const std::array<int, 3>& cur) {
  int shared = 0;
  for (int p : prev) shared += std::find(cur.begin(), cur.end(), p) != cur.end() ? 1 : 0;
  if (shared != 2) return false;
  const auto at = [&](int k) { return v[static_cast<size_t>(k)].position; };
  const SDL_FPoint p0 = at(cur[0]), p1 = at(cur[1]), p2 = at(cur[2]);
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
  const auto third = [&](const std::array<int, 3>& t) {
    for (int k : {t[0], t[1]}) {
      if (k != topLeft && k != bottomRight) return k;
    }
    return t[2];
  };
  const int c = third(cur), c2 = third(prev);
  const SDL_FPoint a = at(topLeft), b = at(bottomRight);
  const auto rightAngled = [&](SDL_FPoint p) { return (a.x == p.x && b.y == p.y) || (a.y == p.y && b.x == p.x); };
  if (!rightAngled(at(c)) || !rightAngled(at(c2))) return false;
  const SDL_Color& color = v[static_cast<size_t>(topLeft)].color;
  return SameColor(color, v[static_cast<size_t>(bottomRight)].color) &&
         SameColor(color, v[static_cast<size_t>(c)].color) && SameColor(color, v[static_cast<size_t>(c2)].color);
}

bool IsEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// The first target pixel the mesh can touch: the layer stores its pixels from there on.
SDL_Point LayerOrigin(const std::vector<SDL_Vertex>& vertices, const SDL_Rect& clip) {
  constexpr float kLimit = 1 << 24;
  float minX = kLimit, minY = kLimit;
  for (const SDL_Vertex& v : vertices) {
    if (std::isfinite(v.position.x)) minX = std::min(minX, v.position.x);
    if (std::isfinite(v.position.y)) minY = std::min(minY, v.position.y);
  }
  return {std::max(clip.x, static_cast<int>(std::max(minX, -kLimit))),
          std::max(clip.y, static_cast<int>(std::max(minY, -kLimit)))};
}
}  // namespace

SdlMeshDrawer::SdlMeshDrawer(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  layer_.flush = [this] { FlushLayer(); };
}

SdlMeshDrawer::~SdlMeshDrawer() {
  if (layerTexture_ != nullptr) SDL_DestroyTexture(layerTexture_);
}

void SdlMeshDrawer::Draw(SDL_Texture* texture, const Pixels* texels, const Mesh2D& mesh) {
  if (mesh.empty()) return;
  if (!CanRasterize(texture, texels, mesh) || !OpenLayer()) {
    DrawScreenMesh(renderer_, texture, mesh);
    return;
  }
  ToSdlVertices(mesh, vertices_);
  layer_.origin = LayerOrigin(vertices_, layer_.clip);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const std::vector<int>& indices = mesh.indices;
  std::optional<Triangle> pending;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Triangle triangle{indices[i], indices[i + 1], indices[i + 2]};
    if (!pending) {
      pending = triangle;
    } else if (FormsRectangle(vertices_, *pending, triangle)) {
      FlushLayer();
      const int pair[6] = {(*pending)[0], (*pending)[1], (*pending)[2], triangle[0], triangle[1], triangle[2]};
      SubmitToSdl(texture, pair, 6);
      pending.reset();
    } else {
      DrawTriangle(texture, texels, *pending);
      pending = triangle;
    }
  }
  if (pending) DrawTriangle(texture, texels, *pending);
  FlushLayer();
  if (layer_.pixels != nullptr) SDL_UnlockTexture(layerTexture_);
  layer_.pixels = nullptr;
}

bool SdlMeshDrawer::CanRasterize(SDL_Texture* texture, const Pixels* texels, const Mesh2D& mesh) const {
  if (!software_ || SDL_GetRenderTarget(renderer_) != nullptr) return false;
  float scaleX = 0, scaleY = 0;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  if (scaleX != 1.0f || scaleY != 1.0f || viewport.x != 0 || viewport.y != 0) return false;
  // Meshes SDL refuses (it reports them) go to SDL unchanged.
  const int vertexCount = static_cast<int>(mesh.vertices.size());
  if (vertexCount < 3 || mesh.indices.size() % 3 != 0) return false;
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
  if (format != SDL_PIXELFORMAT_RGBA32 || width != texels->width || height != texels->height ||
      blend != SDL_BLENDMODE_BLEND)
    return false;
  return std::all_of(mesh.vertices.begin(), mesh.vertices.end(), [](const Mesh2D::Vertex& v) {
    return v.uv.x >= 0.0f && v.uv.y >= 0.0f && v.uv.x <= 1.0f && v.uv.y <= 1.0f;
  });
}

bool SdlMeshDrawer::OpenLayer() {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return false;
  const bool fresh = layerTexture_ == nullptr || width != layerWidth_ || height != layerHeight_;
  if (fresh) {
    if (layerTexture_ != nullptr) SDL_DestroyTexture(layerTexture_);
    layerTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (layerTexture_ == nullptr) {
      Debug::LogWarning(std::string("SDL: no layer for drawing triangles, leaving them to SDL: ") + SDL_GetError());
      return false;
    }
    SDL_SetTextureBlendMode(layerTexture_, SDL_BLENDMODE_BLEND);
    layerWidth_ = width;
    layerHeight_ = height;
  }
  void* pixels = nullptr;
  if (SDL_LockTexture(layerTexture_, nullptr, &pixels, &layer_.pitch) != 0) return false;
  layer_.pixels = static_cast<std::uint8_t*>(pixels);
  if (fresh) {
    for (int y = 0; y < height; ++y)
      std::memset(layer_.pixels + static_cast<std::ptrdiff_t>(y) * layer_.pitch, 0, static_cast<size_t>(width) * 4);
  }
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  const SDL_Rect bounds{0, 0, width, height};
  SDL_IntersectRect(&viewport, &bounds, &layer_.clip);
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    if (!SDL_IntersectRect(&layer_.clip, &clip, &layer_.clip)) layer_.clip = {0, 0, 0, 0};
  }
  layer_.dirty = {0, 0, 0, 0};
  return true;
}

void SdlMeshDrawer::FlushLayer() {
  if (layer_.pixels == nullptr || IsEmpty(layer_.dirty)) return;
  const SDL_Rect r = layer_.dirty;
  const SDL_Rect stored{r.x - layer_.origin.x, r.y - layer_.origin.y, r.w, r.h};
  SDL_UnlockTexture(layerTexture_);
  SDL_RenderCopy(renderer_, layerTexture_, &stored, &r);
  layer_.dirty = {0, 0, 0, 0};
  void* pixels = nullptr;
  // Locking waits for the copy above, so the layer can be cleared for what follows.
  if (SDL_LockTexture(layerTexture_, nullptr, &pixels, &layer_.pitch) != 0) {
    Debug::LogError(std::string("SDL: cannot reopen the triangle layer: ") + SDL_GetError());
    layer_.pixels = nullptr;
    return;
  }
  layer_.pixels = static_cast<std::uint8_t*>(pixels);
  for (int y = stored.y; y < stored.y + stored.h; ++y) {
    std::memset(
        layer_.pixels + static_cast<std::ptrdiff_t>(y) * layer_.pitch + static_cast<std::ptrdiff_t>(stored.x) * 4, 0,
        static_cast<size_t>(r.w) * 4);
  }
}

void SdlMeshDrawer::DrawTriangle(SDL_Texture* texture, const Pixels* texels, const Triangle& t) {
  const SDL_Vertex& a = vertices_[static_cast<size_t>(t[0])];
  const SDL_Vertex& b = vertices_[static_cast<size_t>(t[1])];
  const SDL_Vertex& c = vertices_[static_cast<size_t>(t[2])];
  if (layer_.pixels != nullptr && SameColor(a.color, b.color) && SameColor(a.color, c.color)) {
    RasterizeTriangle(layer_, texture != nullptr ? texels : nullptr, a, b, c);
    return;
  }
  FlushLayer();
  SubmitToSdl(texture, t.data(), 3);
}

void SdlMeshDrawer::SubmitToSdl(SDL_Texture* texture, const int* indices, int count) {
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices, count);
}

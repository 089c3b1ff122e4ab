/*
 * Paints one camera's view: it clips to the viewport, fills the background if asked, then hands
 * the collected items to a method per renderer kind. Each of those projects world-space corners to
 * the screen, collects quads in the shared mesh_ and passes them to the mesh drawer. mesh_ is
 * scratch space, so a method must clear it before adding quads, or the previous item's would be
 * drawn again.
 */
#include "platform/sdl/SdlWorldDrawer.h"

#include <cmath>

#include <SDL.h>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/sdl/FadePulse.h"
#include "platform/sdl/SdlGeometry.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlTextureCache.h"
#include "platform/time/Time.h"

namespace {
// Alpha is left out, so texts differing only in alpha share one cache key.
std::uint32_t PackRgb(const Color& c) {
  return (std::uint32_t{ToByte(c.r)} << 16) | (std::uint32_t{ToByte(c.g)} << 8) | ToByte(c.b);
}

// Appends a projected quad with texture corners uv0 (top-left) to uv1 (bottom-right).
void AddScreenQuad(Mesh2D& mesh, const std::array<Vector2, 4>& s, Vector2 uv0, Vector2 uv1, const Color& color) {
  // Corners come in the order bottom-left, bottom-right, top-right, top-left. Texture v grows
  // downwards, so the two bottom corners take uv1.y.
  mesh.AddQuad({s[0], {uv0.x, uv1.y}, color}, {s[1], {uv1.x, uv1.y}, color}, {s[2], {uv1.x, uv0.y}, color},
               {s[3], {uv0.x, uv0.y}, color});
}
}  // namespace

void SdlWorldDrawer::DrawCamera(const Camera& camera) {
  const SDL_Rect clip = PixelClip(camera.pixelRect());
  if (clip.w <= 0 || clip.h <= 0) return;
  SDL_RenderSetClipRect(renderer_, &clip);
  if (camera.clearFlags == CameraClearFlags::SolidColor) {
    const Color& c = camera.backgroundColor;
    // Without blending the background replaces what is there, even when its alpha is below 1.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    SDL_RenderFillRect(renderer_, &clip);
    tally_.pixels += static_cast<std::uint64_t>(clip.w) * static_cast<std::uint64_t>(clip.h);
  }
  const ScreenProjection projection = camera.screenProjection();
  // Items are painted in the order collected, so later ones cover earlier ones.
  for (const DrawItem& item : CollectDrawItems(camera)) {
    switch (item.renderer->kind()) {
      case RendererKind::Sprite: DrawSprite(projection, static_cast<const SpriteRenderer&>(*item.renderer)); break;
      case RendererKind::TextMesh: DrawTextMesh(projection, static_cast<const TextMesh&>(*item.renderer)); break;
      case RendererKind::Particles:
        DrawParticles(camera, projection, static_cast<const ParticleSystem&>(*item.renderer));
        break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlWorldDrawer::DrawSprite(const ScreenProjection& camera, const SpriteRenderer& sprite) {
  if (!sprite.sprite.valid() || sprite.color.a <= 0) return;
  SDL_Texture* texture = textures_.Get(sprite.sprite.texture);
  if (texture == nullptr) return;
  // No value means the quad could not be projected, and the sprite is skipped whole.
  const auto screen = ProjectQuad(camera, sprite.WorldCorners());
  if (!screen) return;
  Vector2 uv0 = sprite.sprite.uvMin();
  Vector2 uv1 = sprite.sprite.uvMax();
  // Mirroring swaps texture edges and leaves the corners alone, so the sprite keeps its place and
  // outline.
  if (sprite.flipX) std::swap(uv0.x, uv1.x);
  if (sprite.flipY) std::swap(uv0.y, uv1.y);
  Color color = sprite.color;
  color.a *= FadePulse(sprite, Time::timeAsDouble());
  mesh_.Clear();
  AddScreenQuad(mesh_, *screen, uv0, uv1, color);
  meshes_.Draw(texture, TextureStore::Get(sprite.sprite.texture), mesh_);
}

void SdlWorldDrawer::DrawTextMesh(const ScreenProjection& camera, const TextMesh& text) {
  if (text.color.a <= 0) return;
  // The font size is used as it is, whatever the camera, so moving or zooming reuses the cached
  // texture and only the projected quad changes. The 0 is the wrap width: lines break only at
  // '\n'.
  TextKey key{
      text.font, text.fontSize, text.fontStyle, text.text, PackRgb(text.color), 0, static_cast<int>(text.alignment)};
  const RenderedText rendered = texts_.Get(key);
  if (rendered.texture == nullptr) return;
  const float w = static_cast<float>(rendered.width) * text.worldUnitsPerPixel();
  const float h = static_cast<float>(rendered.height) * text.worldUnitsPerPixel();
  // Places the block around the local origin, y upwards. With both anchor fractions 0.5, a block 4
  // wide and 2 high spans x -2 to 2 and y 1 down to -1.
  const float x0 = -AnchorX(text.anchor) * w;
  const float yTop = AnchorY(text.anchor) * h;
  const Transform& t = text.transform();
  const std::array<Vector3, 4> corners{t.TransformPoint({x0, yTop - h, 0}), t.TransformPoint({x0 + w, yTop - h, 0}),
                                       t.TransformPoint({x0 + w, yTop, 0}), t.TransformPoint({x0, yTop, 0})};
  const auto screen = ProjectQuad(camera, corners);
  if (!screen) return;
  mesh_.Clear();
  // The colour is already in the rendered pixels, so the quad is white and carries only the alpha;
  // tinting again would darken the text.
  AddScreenQuad(mesh_, *screen, {0, 0}, {1, 1}, {1, 1, 1, text.color.a});
  // No Pixels are passed because this texture comes from the text cache, not from TextureStore.
  meshes_.Draw(rendered.texture, nullptr, mesh_);
}

void SdlWorldDrawer::DrawParticles(const Camera& camera, const ScreenProjection& projection,
                                   const ParticleSystem& particles) {
  if (particles.particleCount() == 0) return;
  // Without a valid sprite or an available texture the particles are still drawn, as plain
  // coloured squares.
  SDL_Texture* texture = particles.sprite.valid() ? textures_.Get(particles.sprite.texture) : nullptr;
  const Vector2 uv0 = texture != nullptr ? particles.sprite.uvMin() : Vector2(0);
  const Vector2 uv1 = texture != nullptr ? particles.sprite.uvMax() : Vector2(1);
  // Squares face the camera: built on its right and up axes.
  const Quaternion view = camera.transform().rotation();
  const Vector3 right = view * Vector3(1, 0, 0);
  const Vector3 up = view * Vector3(0, 1, 0);
  // Cleared once before the loop, so the particles gather in one mesh and go out in a single draw,
  // in list order.
  mesh_.Clear();
  for (const ParticleSystem::Particle& p : particles.particles()) {
    // Half the size to either side of the centre: size 2 reaches 1 unit left, right, up and down.
    const Vector3 r = right * (p.size * 0.5f);
    const Vector3 u = up * (p.size * 0.5f);
    const auto screen =
        ProjectQuad(projection, {p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u});
    // A particle that cannot be projected is left out without dropping the others.
    if (screen) AddScreenQuad(mesh_, *screen, uv0, uv1, p.color);
  }
  meshes_.Draw(texture, texture != nullptr ? TextureStore::Get(particles.sprite.texture) : nullptr, mesh_);
}

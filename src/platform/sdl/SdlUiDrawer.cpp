/*
 * Walks a canvas' object tree and paints its Image and Text components, passing the combined group
 * alpha down the recursion. Images become a mesh built in canvas units and then moved to screen
 * pixels, while texts come as ready textures from the text cache and are copied straight to the
 * renderer. canvasClip_ holds for one DrawCanvas call; a text that narrows the renderer's clip
 * puts it back, so the next element starts from the canvas' own.
 */
#include "platform/sdl/SdlUiDrawer.h"

#include <cmath>

#include <SDL.h>

#include "platform/core/GameObject.h"
#include "platform/sdl/SdlGeometry.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlTextureCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
float OwnGroupAlpha(const GameObject& object) {
  float alpha = 1.0f;
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (group->enabled()) alpha *= group->alpha;
  }
  return alpha;
}

// Relies on the anchors being numbered in rows of left, centre, right: value 5 gives 2, which
// TextKey::align reads as right.
int TextAlign(TextAnchor a) { return static_cast<int>(a) % 3; }
}  // namespace

void SdlUiDrawer::DrawCanvas(const Canvas& canvas) {
  if (canvas.drawingCamera() != nullptr) canvasClip_ = PixelClip(canvas.pixelRect());
  ClipToCanvas();
  DrawTree(canvas, canvas.gameObject(), 1.0f);
  // Emptied before the second ClipToCanvas, so that call lifts the renderer's clip and the next
  // canvas does not inherit this viewport.
  canvasClip_.reset();
  ClipToCanvas();
}

void SdlUiDrawer::ClipToCanvas() { SDL_RenderSetClipRect(renderer_, canvasClip_ ? &*canvasClip_ : nullptr); }

void SdlUiDrawer::DrawTree(const Canvas& canvas, GameObject& object, float parentAlpha) {
  if (!object.activeInHierarchy()) return;
  const float alpha = parentAlpha * OwnGroupAlpha(object);
  // Returning here skips the whole subtree, since children could only multiply a zero alpha.
  if (alpha <= 0) return;
  for (const auto& component : object.components()) {
    if (!component->IsAlive() || !component->enabled()) continue;
    if (auto* image = dynamic_cast<Image*>(component.get()))
      DrawImage(canvas, *image, alpha);
    else if (auto* text = dynamic_cast<Text*>(component.get()))
      DrawText(canvas, *text, alpha);
  }
  // Copy: drawing never changes the hierarchy, but stay safe against a callback that does.
  const std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) DrawTree(canvas, child->gameObject(), alpha);
}

void SdlUiDrawer::DrawImage(const Canvas& canvas, Image& image, float alpha) {
  Color tint = image.color;
  tint.a *= alpha;
  image.BuildMesh(image.rectTransform().canvasRect(), tint, mesh_);
  if (mesh_.empty()) return;
  SDL_Texture* texture = nullptr;
  if (mesh_.texture != 0) {
    texture = textures_.Get(mesh_.texture);
    // Texture id 0 draws plain colour, but an id whose texture is unavailable draws nothing rather
    // than an untextured block.
    if (texture == nullptr) return;
  }
  for (Mesh2D::Vertex& v : mesh_.vertices) v.position = canvas.CanvasToScreen(v.position);
  meshes_.Draw(texture, texture != nullptr ? TextureStore::Get(mesh_.texture) : nullptr, mesh_);
}

void SdlUiDrawer::DrawText(const Canvas& canvas, Text& text, float alpha) {
  const float a = text.color.a * alpha;
  if (text.text.empty() || a <= 0) return;
  RectTransform& rt = text.rectTransform();
  const Rect box = rt.screenRect();
  const Vector2 elementScale = glm::abs(rt.mapping().scale);
  if (box.width <= 0 || box.height <= 0 || elementScale.x <= 0 || elementScale.y <= 0) return;
  // Rendered at the canvas' pixel size (not the element's animated scale), so a panel scaling
  // in reuses one texture instead of rendering a new one every frame.
  const float f = canvas.scaleFactor();
  const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * f)));
  // The box is in screen pixels with the element's scale included, so dividing gives the width in
  // texture pixels: a 150 pixel box at scale 0.5 wraps at 300. At least 1, because 0 would turn
  // wrapping off.
  const int wrap = text.horizontalOverflow == HorizontalWrapMode::Wrap
                       ? std::max(1, static_cast<int>(std::floor(box.width / elementScale.x)))
                       : 0;
  const std::uint32_t rgb =
      (std::uint32_t{ToByte(text.color.r)} << 16) | (std::uint32_t{ToByte(text.color.g)} << 8) | ToByte(text.color.b);
  const RenderedText rendered =
      texts_.Get({text.font, pixelSize, text.fontStyle, text.text, rgb, wrap, TextAlign(text.alignment)});
  if (rendered.texture == nullptr) return;
  const float w = static_cast<float>(rendered.width) * elementScale.x;
  const float h = static_cast<float>(rendered.height) * elementScale.y;
  const SDL_FRect dst{box.x + AnchorX(text.alignment) * (box.width - w),
                      box.y + AnchorY(text.alignment) * (box.height - h), w, h};
  const bool clip = text.verticalOverflow == VerticalWrapMode::Truncate && h > box.height;
  if (clip) {
    // Only the height is meant to cut, so the clip reaches one text width past both sides: x 10,
    // box width 100 and w 40 give -30 to 150.
    SDL_Rect r{static_cast<int>(std::floor(box.x)) - static_cast<int>(std::ceil(w)),
               static_cast<int>(std::floor(box.y)), static_cast<int>(std::ceil(box.width + 2 * w)),
               static_cast<int>(std::ceil(box.height))};
    if (canvasClip_ && !SDL_IntersectRect(&r, &*canvasClip_, &r)) return;
    SDL_RenderSetClipRect(renderer_, &r);
  }
  // The cached texture is shared by texts with equal keys, so its alpha is set before each copy.
  SDL_SetTextureAlphaMod(rendered.texture, ToByte(a));
  SDL_RenderCopyF(renderer_, rendered.texture, nullptr, &dst);
  tally_.pixels += static_cast<std::uint64_t>(std::lround(w * h));
  if (clip) ClipToCanvas();
}

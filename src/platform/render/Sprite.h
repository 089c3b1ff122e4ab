#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Pixels.h"
#include "platform/render/Rect.h"

// Identifies an image registered in the TextureStore; 0 means "no texture".
using TextureId = std::uint32_t;

// A region of a registered texture, placed in the world by its pivot and pixels-per-unit.
// Cheap to copy; the pixels stay in the TextureStore.
struct Sprite {
  TextureId texture = 0;
  Rect rect;                  // region of the texture in pixels, y down from the top row
  Vector2 pivot{0.5f, 0.5f};  // 0..1 of the rect, (0,0) = bottom-left
  float pixelsPerUnit = 100.0f;
  Vector4 border{0.0f};  // sliced margins in pixels: left, bottom, right, top

  bool valid() const { return texture != 0 && rect.width > 0 && rect.height > 0; }
  // Size in world units.
  Vector2 worldSize() const { return rect.size() / pixelsPerUnit; }
  // Texture coordinates (0..1, v down) of the rect's corners, for drawing.
  Vector2 uvMin() const;
  Vector2 uvMax() const;

  // Registers the pixels as a new texture and returns a sprite of all of it.
  static Sprite Create(Pixels pixels, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                       Vector4 border = Vector4(0.0f));
  // A sprite over part of an already registered texture.
  static Sprite Create(TextureId texture, const Rect& rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                       Vector4 border = Vector4(0.0f));

  bool operator==(const Sprite&) const = default;
};

// Process-wide registry of CPU images. The drawing layer uploads each texture lazily on first
// use and again whenever its version changes; nothing here needs a display.
class TextureStore {
public:
  static TextureId Add(Pixels pixels);
  // Replaces the pixels of an existing texture (its version goes up). False for an unknown id.
  static bool Update(TextureId id, Pixels pixels);
  static void Remove(TextureId id);
  static const Pixels* Get(TextureId id);
  // 0 for an unknown id; otherwise starts at 1 and grows with every Update.
  static std::uint64_t Version(TextureId id);
  static int width(TextureId id);
  static int height(TextureId id);
};

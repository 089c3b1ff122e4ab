/*
 * Holds texture pixels in one process-wide store and describes sprites as pixel rectangles within
 * those textures. Sprite::Create either adds an image to the store or refers to a texture by id,
 * and uvMin and uvMax divide the rectangle by the size read through TextureStore. The store's
 * methods share one map and one mutex; ids start at 1, leaving 0 to mean that an add failed.
 */
#include "platform/render/Sprite.h"

#include <mutex>
#include <unordered_map>

#include "platform/log/Debug.h"

namespace {
struct StoredTexture {
  Pixels pixels;
  // Grows with each Update, so code that keeps a copy of the pixels can compare versions to see
  // whether it is stale.
  std::uint64_t version = 1;
};

struct Store {
  std::mutex mutex;
  std::unordered_map<TextureId, StoredTexture> textures;
  TextureId nextId = 1;
};

Store& store() {
  static Store s;
  return s;
}

// A 2 x 3 image must carry exactly 24 bytes; widening before the multiply keeps large sizes from
// overflowing int.
bool Consistent(const Pixels& p) {
  return !p.empty() && p.rgba.size() == static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4;
}
}  // namespace

// A rect starting at x 32 in a texture 128 wide gives u 0.25. For an unknown texture uvMin and
// uvMax fall back to 0 and 1, the full range.
Vector2 Sprite::uvMin() const {
  const float w = static_cast<float>(TextureStore::width(texture));
  const float h = static_cast<float>(TextureStore::height(texture));
  if (w <= 0 || h <= 0) return {0, 0};
  return {rect.x / w, rect.y / h};
}

Vector2 Sprite::uvMax() const {
  const float w = static_cast<float>(TextureStore::width(texture));
  const float h = static_cast<float>(TextureStore::height(texture));
  if (w <= 0 || h <= 0) return {1, 1};
  return {rect.xMax() / w, rect.yMax() / h};
}

Sprite Sprite::Create(Pixels pixels, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
  // The size is read before the pixels are moved into the store.
  const Rect whole{0, 0, static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
  const TextureId id = TextureStore::Add(std::move(pixels));
  if (id == 0) return {};
  return Create(id, whole, pivot, pixelsPerUnit, border);
}

Sprite Sprite::Create(TextureId texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
  Sprite s;
  s.texture = texture;
  s.rect = rect;
  s.pivot = pivot;
  s.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  s.border = border;
  return s;
}

TextureId TextureStore::Add(Pixels pixels) {
  // Checked before locking, so a refused image uses up no id.
  if (!Consistent(pixels)) {
    Debug::LogError("TextureStore: refusing an image whose size and pixel data disagree");
    return 0;
  }
  Store& s = store();
  std::lock_guard lock(s.mutex);
  const TextureId id = s.nextId++;
  s.textures.emplace(id, StoredTexture{std::move(pixels), 1});
  return id;
}

bool TextureStore::Update(TextureId id, Pixels pixels) {
  if (!Consistent(pixels)) {
    Debug::LogError("TextureStore: refusing an image whose size and pixel data disagree");
    return false;
  }
  Store& s = store();
  std::lock_guard lock(s.mutex);
  auto it = s.textures.find(id);
  if (it == s.textures.end()) return false;
  it->second.pixels = std::move(pixels);
  ++it->second.version;
  return true;
}

void TextureStore::Remove(TextureId id) {
  Store& s = store();
  std::lock_guard lock(s.mutex);
  s.textures.erase(id);
}

// The pointer outlives the lock. Adding other textures does not move it, since unordered_map keeps
// its elements in place, but it is valid only until this id is removed.
const Pixels* TextureStore::Get(TextureId id) {
  Store& s = store();
  std::lock_guard lock(s.mutex);
  auto it = s.textures.find(id);
  return it == s.textures.end() ? nullptr : &it->second.pixels;
}

std::uint64_t TextureStore::Version(TextureId id) {
  Store& s = store();
  std::lock_guard lock(s.mutex);
  auto it = s.textures.find(id);
  return it == s.textures.end() ? 0 : it->second.version;
}

// Takes no lock itself because Get does; std::mutex is not recursive, so holding it here would
// deadlock.
int TextureStore::width(TextureId id) {
  const Pixels* p = Get(id);
  return p != nullptr ? p->width : 0;
}

int TextureStore::height(TextureId id) {
  const Pixels* p = Get(id);
  return p != nullptr ? p->height : 0;
}

/*
 * Mirrors TextureStore images as SDL textures, one entry per id, each holding the version last
 * tried. A version of 0 drops the entry and its texture; a changed version destroys the old
 * texture before uploading again.
 */
#include "platform/sdl/SdlTextureCache.h"

#include <string>

#include <SDL.h>

#include "platform/log/Debug.h"

SdlTextureCache::~SdlTextureCache() {
  for (auto& [id, entry] : entries_) {
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  }
}

SDL_Texture* SdlTextureCache::Get(TextureId id) {
  const std::uint64_t version = TextureStore::Version(id);
  if (version == 0) {
    auto stale = entries_.find(id);
    if (stale != entries_.end()) {
      if (stale->second.texture != nullptr) SDL_DestroyTexture(stale->second.texture);
      entries_.erase(stale);
    }
    return nullptr;
  }
  Entry& entry = entries_[id];
  if (entry.version == version) return entry.texture;
  if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  // Recorded before the upload is tried, so a failure is remembered too: later calls with this
  // version return null from the check above instead of retrying and logging on each draw.
  entry = {nullptr, version};
  const Pixels* pixels = TextureStore::Get(id);
  if (pixels == nullptr) return nullptr;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels->width, pixels->height);
  // The last argument is the row pitch in bytes: four per RGBA pixel, with no padding.
  if (texture == nullptr || SDL_UpdateTexture(texture, nullptr, pixels->rgba.data(), pixels->width * 4) != 0) {
    Debug::LogError("SDL: cannot upload texture " + std::to_string(id) + ": " + SDL_GetError());
    if (texture != nullptr) SDL_DestroyTexture(texture);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  entry.texture = texture;
  ++uploads_;
  return texture;
}

#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

// GPU (or software-renderer) copies of TextureStore images, uploaded on first use and again
// when the stored image's version changes. Owned by one renderer.
class SdlTextureCache {
public:
  explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // Null for an unknown id or a failed upload (logged once per version).
  SDL_Texture* Get(TextureId id);
  int uploadCount() const { return uploads_; }

private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
  };
  SDL_Renderer* renderer_;
  std::unordered_map<TextureId, Entry> entries_;
  int uploads_ = 0;
};

#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "platform/render/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

// What one rendered text looks like; equal keys give the same pixels.
struct TextKey {
  std::string font;
  int pixelSize = 0;
  FontStyle style = FontStyle::Normal;
  std::string text;
  std::uint32_t rgb = 0xFFFFFF;  // alpha is applied when drawing, so fades reuse the texture
  int wrapWidth = 0;             // pixels; 0 breaks only at '\n'
  int align = 0;                 // 0 left, 1 centre, 2 right (lines within the block)
  bool operator==(const TextKey&) const = default;
};

struct RenderedText {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

// Opened fonts and rendered text textures. Text is rendered once per distinct key and reused
// until it is evicted, least recently used first, when more than `capacity` are held.
class SdlTextCache {
public:
  SdlTextCache(SDL_Renderer* renderer, size_t capacity = 512);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // Empty texture for empty text or a font that cannot be opened (logged once per font).
  RenderedText Get(const TextKey& key);
  // Width in pixels of one line of text (no wrapping), 0 when the font cannot be opened.
  int MeasureWidth(const std::string& font, int pixelSize, FontStyle style, std::string_view text);
  int LineHeight(const std::string& font, int pixelSize, FontStyle style);

  int renderCount() const { return renders_; }
  int hitCount() const { return hits_; }
  size_t size() const { return entries_.size(); }

private:
  struct KeyHash {
    size_t operator()(const TextKey& k) const;
  };
  struct Entry {
    TextKey key;
    RenderedText rendered;
  };
  TTF_Font* Font(const std::string& path, int pixelSize, FontStyle style);
  RenderedText Render(const TextKey& key);
  void EvictOverCapacity();

  SDL_Renderer* renderer_;
  size_t capacity_;
  std::list<Entry> lru_;  // most recently used first
  std::unordered_map<TextKey, std::list<Entry>::iterator, KeyHash> entries_;
  std::map<std::tuple<std::string, int, FontStyle>, TTF_Font*> fonts_;
  int renders_ = 0;
  int hits_ = 0;
};

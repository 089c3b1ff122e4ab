/*
 * Turns strings into textures with SDL_ttf and keeps the recently used ones. Get looks a key up in
 * entries_, which points into the list lru_, ordered from newest to oldest use; on a miss it
 * renders, stores the result in front and evicts from the back. Fonts are cached apart and stay
 * open until the destructor. Measuring shares those fonts but makes no textures.
 */
#include "platform/sdl/SdlTextCache.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/log/Debug.h"

namespace {
bool IsBold(FontStyle s) { return s == FontStyle::Bold || s == FontStyle::BoldAndItalic; }
bool IsItalic(FontStyle s) { return s == FontStyle::Italic || s == FontStyle::BoldAndItalic; }

// "DejaVuSans.ttf" has a drawn bold face in "DejaVuSans-Bold.ttf"; use it when it exists,
// since synthesised bold looks smeared.
std::string BoldFace(const std::string& path) {
  const std::filesystem::path p(path);
  const std::filesystem::path bold = p.parent_path() / (p.stem().string() + "-Bold" + p.extension().string());
  std::error_code ec;
  // The error_code overload reports a failed check as false instead of throwing, and the caller
  // then falls back to synthesised bold.
  return std::filesystem::exists(bold, ec) ? bold.string() : std::string();
}
}  // namespace

size_t SdlTextCache::KeyHash::operator()(const TextKey& k) const {
  size_t h = std::hash<std::string>()(k.text);
  // Shifts of h feed into each step, so the order of the fields counts: size 20 with width 30
  // generally hashes differently from 30 with 20.
  const auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  mix(std::hash<std::string>()(k.font));
  mix(static_cast<size_t>(k.pixelSize));
  mix(static_cast<size_t>(k.style));
  mix(k.rgb);
  mix(static_cast<size_t>(k.wrapWidth));
  mix(static_cast<size_t>(k.align));
  return h;
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, size_t capacity) : renderer_(renderer), capacity_(capacity) {}

// Has to run while the renderer and SDL_ttf are still alive. Fonts that failed to open are stored
// as null, hence the check.
SdlTextCache::~SdlTextCache() {
  for (Entry& e : lru_) {
    if (e.rendered.texture != nullptr) SDL_DestroyTexture(e.rendered.texture);
  }
  for (auto& [key, font] : fonts_) {
    if (font != nullptr) TTF_CloseFont(font);
  }
}

// A failed open is cached as well, so it is logged once per path, size and style and not retried.
// A real bold face gets no TTF_STYLE_BOLD, which would thicken it twice.
TTF_Font* SdlTextCache::Font(const std::string& path, int pixelSize, FontStyle style) {
  const auto key = std::make_tuple(path, pixelSize, style);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  const std::string boldFace = IsBold(style) ? BoldFace(path) : std::string();
  TTF_Font* font = TTF_OpenFont(boldFace.empty() ? path.c_str() : boldFace.c_str(), pixelSize);
  if (font == nullptr) {
    Debug::LogError("SDL_ttf: cannot open font " + path + ": " + TTF_GetError());
  } else {
    int ttfStyle = TTF_STYLE_NORMAL;
    if (IsBold(style) && boldFace.empty()) ttfStyle |= TTF_STYLE_BOLD;
    if (IsItalic(style)) ttfStyle |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(font, ttfStyle);
  }
  fonts_.emplace(key, font);
  return font;
}

// The texture stays owned by the cache, and a later Get may evict and destroy it, so callers
// should not keep it.
RenderedText SdlTextCache::Get(const TextKey& key) {
  if (key.text.empty() || key.pixelSize <= 0) return {};
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    ++hits_;
    // splice relinks the node without copying, so the iterator held in entries_ stays valid.
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->rendered;
  }
  const RenderedText rendered = Render(key);
  if (rendered.texture == nullptr) return {};
  lru_.push_front({key, rendered});
  entries_.emplace(key, lru_.begin());
  EvictOverCapacity();
  return rendered;
}

RenderedText SdlTextCache::Render(const TextKey& key) {
  TTF_Font* font = Font(key.font, key.pixelSize, key.style);
  if (font == nullptr) return {};
  static constexpr int kAlign[3] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
  // Alignment is state of the shared font, so it is set for every render. The clamp keeps the
  // index inside the table: 5 becomes 2, right.
  TTF_SetFontWrappedAlign(font, kAlign[std::clamp(key.align, 0, 2)]);
  // rgb is packed as 0xRRGGBB and the casts keep the low byte: 0xFF8000 gives 255, 128, 0.
  const SDL_Color color{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8),
                        static_cast<Uint8>(key.rgb), 255};
  // Width 0 breaks only at newlines. A negative width would turn into a huge unsigned one, so it
  // becomes 0.
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), color, static_cast<Uint32>(std::max(key.wrapWidth, 0)));
  if (surface == nullptr) {
    Debug::LogWarning(std::string("SDL_ttf: cannot render text: ") + TTF_GetError());
    return {};
  }
  RenderedText out{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (out.texture == nullptr) return {};
  SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
  ++renders_;
  return out;
}

void SdlTextCache::EvictOverCapacity() {
  while (lru_.size() > capacity_) {
    Entry& oldest = lru_.back();
    if (oldest.rendered.texture != nullptr) SDL_DestroyTexture(oldest.rendered.texture);
    // oldest refers into the list node, so its key must be used before pop_back destroys it.
    entries_.erase(oldest.key);
    lru_.pop_back();
  }
}

int SdlTextCache::MeasureWidth(const std::string& font, int pixelSize, FontStyle style, std::string_view text) {
  TTF_Font* f = pixelSize > 0 ? Font(font, pixelSize, style) : nullptr;
  if (f == nullptr || text.empty()) return 0;
  int w = 0, h = 0;
  // SDL_ttf needs a terminated string, which a string_view does not promise. The text is measured
  // as one line, without wrapping.
  const std::string s(text);
  return TTF_SizeUTF8(f, s.c_str(), &w, &h) == 0 ? w : 0;
}

int SdlTextCache::LineHeight(const std::string& font, int pixelSize, FontStyle style) {
  TTF_Font* f = pixelSize > 0 ? Font(font, pixelSize, style) : nullptr;
  return f != nullptr ? TTF_FontLineSkip(f) : 0;
}

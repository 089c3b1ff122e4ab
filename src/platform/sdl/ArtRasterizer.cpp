/*
 * Turns SVG text, emoji and strings into straight-alpha RGBA pixels by way of SDL surfaces, and
 * writes such pixels out as PNG files. Each drawing method checks its arguments, lets SDL_image or
 * SDL_ttf draw a surface, and hands that to ToPixels; SVG and emoji results are then brought to
 * the exact size asked for. A failing step returns an Error instead of throwing. Emoji and text
 * share one cache of open fonts, which has to be emptied before SDL_ttf shuts down.
 */
#include "platform/sdl/ArtRasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/sdl/ArtRasterizerResample.h"

namespace {

// Lets SurfaceHandle free the surface on every return path, including the early error returns.
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Returns plain text instead of an Error so callers can put "SVG " or "emoji " in front; an empty
// string means the size is accepted. Both 1 and kMaxSide are allowed.
std::string SizeProblem(int width, int height) {
  if (width <= 0 || height <= 0 || width > ArtRasterizer::kMaxSide || height > ArtRasterizer::kMaxSide) {
    return fmt::format("size {}x{} is outside 1..{}", width, height, ArtRasterizer::kMaxSide);
  }
  return {};
}

// Copies any SDL surface into straight-alpha RGBA bytes.
ArtResult ToPixels(SDL_Surface* surface) {
  // RGBA32 means the bytes lie in memory as R, G, B, A on any endianness, which the raw copy below
  // depends on.
  SurfaceHandle rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return Error(fmt::format("pixel conversion failed: {}", SDL_GetError()));
  Pixels out{rgba->w, rgba->h, std::vector<std::uint8_t>(RgbaBytes(rgba->w, rgba->h))};
  const std::size_t rowBytes = RgbaBytes(rgba->w, 1);
  SDL_LockSurface(rgba.get());
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are copied one at a time because a surface's pitch may exceed width * 4. A single block
    // copy would take the padding along and shift each later row.
    std::memcpy(&out.rgba[RgbaOffset(rgba->w, 0, y)],
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                rowBytes);
  }
  SDL_UnlockSurface(rgba.get());
  return out;
}

// `image` centred on a transparent width x height canvas (cut if larger).
Pixels Centred(const Pixels& image, int width, int height) {
  if (image.width == width && image.height == height) return image;
  Pixels out{width, height, std::vector<std::uint8_t>(RgbaBytes(width, height), 0)};
  // Division rounds toward zero, so an odd remainder goes to the right and bottom: 5 pixels on 8
  // start at 1, leaving 1 on the left and 2 on the right. A larger image gets a negative offset:
  // 10 on 8 starts at -1 and loses one column on each side.
  const int offsetX = (width - image.width) / 2;
  const int offsetY = (height - image.height) / 2;
  for (int y = 0; y < image.height; ++y) {
    const int ty = y + offsetY;
    if (ty < 0 || ty >= height) continue;
    for (int x = 0; x < image.width; ++x) {
      const int tx = x + offsetX;
      if (tx < 0 || tx >= width) continue;
      std::memcpy(&out.rgba[RgbaOffset(width, tx, ty)], &image.rgba[RgbaOffset(image.width, x, y)], 4);
    }
  }
  return out;
}

// The result is a view into the caller's text and lives no longer than it. The casts matter
// because isspace is undefined for negative char values, which UTF-8 bytes can be.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// The numbers in attribute `name` of an element's opening tag (empty if it is absent).
std::vector<double> AttributeNumbers(std::string_view tag, std::string_view name) {
  std::vector<double> numbers;
  std::size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // A match counts only after white space, so looking for "width" passes over the one inside
    // "stroke-width".
    const bool wholeName = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    std::size_t pos = at + name.size();
    // Moves past this match before any continue below; otherwise the search would find the same
    // place forever.
    at = pos;
    if (!wholeName) continue;
    while (pos < tag.size() && std::isspace(static_cast<unsigned char>(tag[pos]))) ++pos;
    if (pos + 1 >= tag.size() || tag[pos] != '=') continue;
    ++pos;
    while (pos < tag.size() && std::isspace(static_cast<unsigned char>(tag[pos]))) ++pos;
    if (pos >= tag.size() || (tag[pos] != '"' && tag[pos] != '\'')) continue;
    // The value ends at the same kind of quote that opened it. Without one the tag is broken and
    // the result stays empty.
    const std::size_t close = tag.find(tag[pos], pos + 1);
    if (close == std::string_view::npos) break;
    std::string value(tag.substr(pos + 1, close - pos - 1));
    // strtod stops at a comma, so "0,0,24,24" would yield one number instead of four.
    for (char& ch : value) {
      if (ch == ',') ch = ' ';
    }
    const char* cursor = value.c_str();
    char* end = nullptr;
    // strtod leaves end at cursor when it reads no number, which ends the loop at the first other
    // text: "24px" gives just 24.
    for (double v = std::strtod(cursor, &end); end != cursor; v = std::strtod(cursor, &end)) {
      numbers.push_back(v);
      cursor = end;
    }
    break;
  }
  return numbers;
}

// nanosvg rasterizes whatever it managed to parse, so a cut-off or foreign document would
// quietly become a blank image; and SDL_image leaks the parse of a document without a size.
// Reject what is plainly not a whole, sized SVG document before handing it over.
std::string SvgDocumentProblem(std::string_view svg) {
  const std::string_view body = Trimmed(svg);
  if (body.empty()) return "the SVG text is empty";
  // RasterizeSvg passes the size to SDL as an int, so a longer text could not be described.
  if (svg.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return "the SVG text is too long";
  const std::size_t open = body.find("<svg");
  if (open == std::string_view::npos) return "the text has no <svg> element";
  if (!body.ends_with("</svg>")) return "the SVG document does not end with </svg> (cut off?)";
  // The closing </svg> checked above guarantees a '>' after open, so openEnd is never npos.
  const std::size_t openEnd = body.find('>', open);
  const std::string_view rootTag = body.substr(open, openEnd - open);
  const std::vector<double> width = AttributeNumbers(rootTag, "width");
  const std::vector<double> height = AttributeNumbers(rootTag, "height");
  const std::vector<double> viewBox = AttributeNumbers(rootTag, "viewBox");
  // Either source of a size is enough. A viewBox of "0 0 24 24" passes without width and height,
  // while "0 0 24" fails for having three numbers.
  const bool sized = !width.empty() && !height.empty() && width[0] > 0 && height[0] > 0;
  const bool boxed = viewBox.size() == 4 && viewBox[2] > 0 && viewBox[3] > 0;
  if (!sized && !boxed) return "the <svg> element has neither a positive width and height nor a viewBox";
  return {};
}

// The first code point of UTF-8 text, or 0 if it does not start with a valid sequence.
Uint32 FirstCodePoint(std::string_view utf8) {
  if (utf8.empty()) return 0;
  const auto lead = static_cast<unsigned char>(utf8[0]);
  int length = 0;
  Uint32 cp = 0;
  if (lead < 0x80) return lead;
  // The lead byte's high bits give the sequence length (110 for two bytes, 1110 for three, 11110
  // for four) and its remaining bits start the code point.
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    cp = lead & 0x07;
  } else
    return 0;
  // A sequence cut off by the end of the text counts as invalid, and this check keeps the loop
  // inside the view.
  if (utf8.size() < static_cast<std::size_t>(length)) return 0;
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(utf8[static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: F0 9F 98 80 goes 0, 0x1F, 0x7D8, 0x1F600.
    cp = (cp << 6) | (next & 0x3F);
  }
  return cp;
}

// The colour emoji font is a bitmap font with a single strike; this is the size it is drawn at.
constexpr int kEmojiStrikeSize = 109;

// Clamping comes first because a channel above 1 would wrap around in the byte cast. 0.5 becomes
// 127.5 and rounds to 128.
SDL_Color ToSdl(const Color& c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace

void ArtRasterizer::FontCloser::operator()(_TTF_Font* font) const { TTF_CloseFont(font); }

ArtRasterizer::ArtRasterizer(ArtFontFiles fonts) : files_(std::move(fonts)) {
  // A failed start is only remembered here; Font reports it when a font is first needed, so SVG
  // drawing and PNG saving still work without SDL_ttf.
  ttfReady_ = TTF_Init() == 0;
  fingerprint_ = MakeFingerprint();
}

ArtRasterizer::~ArtRasterizer() {
  // Members are destroyed after this body, so without the explicit clear TTF_CloseFont would run
  // after TTF_Quit.
  fonts_.clear();
  if (ttfReady_) TTF_Quit();
}

ArtResult ArtRasterizer::RasterizeSvg(std::string_view svg, int width, int height) {
  if (std::string problem = SizeProblem(width, height); !problem.empty()) return Error("SVG " + problem);
  if (std::string problem = SvgDocumentProblem(svg); !problem.empty()) return Error(problem);

  // The stream reads the caller's bytes in place, so svg must stay alive until SDL_RWclose.
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!stream) return Error(fmt::format("cannot read the SVG text: {}", SDL_GetError()));
  SurfaceHandle surface(IMG_LoadSizedSVG_RW(stream, width, height));
  // Loading does not close the stream, so it is closed here, before the result is checked, to
  // cover success and failure alike.
  SDL_RWclose(stream);
  if (!surface) return Error(fmt::format("the SVG could not be parsed: {}", IMG_GetError()));

  SLOTS_TRY(const Pixels pixels, ToPixels(surface.get()));
  // Gives exactly width x height whatever size the loader returned: a 100x50 surface for a 100x100
  // request gets 25 clear rows above and below.
  return Centred(pixels, width, height);
}

ArtResult ArtRasterizer::RenderEmoji(std::string_view utf8, int size) {
  if (std::string problem = SizeProblem(size, size); !problem.empty()) return Error("emoji " + problem);
  const Uint32 codePoint = FirstCodePoint(utf8);
  if (codePoint == 0) return Error("the emoji text is empty or not valid UTF-8");

  // The font is opened at its strike size whatever size was asked for; the scaling happens on the
  // pixels further down.
  SLOTS_TRY(TTF_Font* const font, Font(files_.emoji, kEmojiStrikeSize));
  if (!TTF_GlyphIsProvided32(font, codePoint)) {
    return Error(fmt::format("the emoji font has no glyph for U+{:04X}", codePoint));
  }
  // SDL_ttf needs a null-terminated string, which a string_view does not promise.
  const std::string text(utf8);
  SurfaceHandle surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!surface) return Error(fmt::format("the emoji could not be drawn: {}", TTF_GetError()));

  SLOTS_TRY(const Pixels glyph, ToPixels(surface.get()));
  const PixelBounds visible = VisibleBounds(glyph);
  // Besides reporting a blank glyph, this keeps the scale below from dividing by zero.
  if (visible.width == 0) return Error(fmt::format("the emoji U+{:04X} drew nothing", codePoint));

  const Pixels trimmed = CropPixels(glyph, visible);
  // The longer side becomes exactly size and the other keeps the proportion: 100x80 visible pixels
  // at size 50 become 50x40, then get 5 clear rows above and below.
  const double scale = static_cast<double>(size) / std::max(trimmed.width, trimmed.height);
  // A very thin glyph could round to 0, for which ResizePixels returns an empty image, so each
  // side keeps at least one pixel.
  const int fitWidth = std::max(1, static_cast<int>(std::lround(trimmed.width * scale)));
  const int fitHeight = std::max(1, static_cast<int>(std::lround(trimmed.height * scale)));
  return Centred(ResizePixels(trimmed, fitWidth, fitHeight), size, size);
}

ArtResult ArtRasterizer::RenderText(std::string_view utf8, const TextArtStyle& style) {
  if (utf8.empty()) return Error("the text is empty");
  if (style.pixelSize <= 0 || style.pixelSize > 1024) {
    return Error(fmt::format("text size {} is outside 1..1024", style.pixelSize));
  }
  SLOTS_TRY(TTF_Font* const font, Font(TextFontFile(style.font), style.pixelSize));
  const std::string text(utf8);
  SurfaceHandle surface(TTF_RenderUTF8_Blended(font, text.c_str(), ToSdl(style.color)));
  if (!surface) return Error(fmt::format("the text could not be drawn: {}", TTF_GetError()));
  // The image keeps the size SDL_ttf drew; unlike an emoji it is neither trimmed nor fitted to a
  // square.
  return ToPixels(surface.get());
}

Result<void> ArtRasterizer::SavePng(const Pixels& image, const std::filesystem::path& file) {
  // SDL reads height rows of width * 4 bytes from the bare pointer, so a shorter buffer would be
  // read past its end.
  if (image.empty() || image.rgba.size() != RgbaBytes(image.width, image.height)) {
    return Error("the image is empty or its size does not match its pixel data");
  }
  // The surface only borrows the bytes for the duration of the save.
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return Error(fmt::format("cannot wrap the image: {}", SDL_GetError()));
  if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
    return Error(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
  }
  return Ok();
}

Result<_TTF_Font*> ArtRasterizer::Font(const std::filesystem::path& file, int size) {
  if (!ttfReady_) return Error(fmt::format("the font library did not start: {}", TTF_GetError()));
  // An open font has one size, so the same file at two sizes takes two entries.
  auto key = std::make_pair(file.string(), size);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second.get();
  // A failed open is not stored, so a later call tries the file again.
  FontHandle font(TTF_OpenFont(key.first.c_str(), size));
  if (!font) return Error(fmt::format("cannot open font {}: {}", key.first, TTF_GetError()));
  // The cache keeps ownership and nothing removes single entries, so the returned pointer stays
  // valid for the rasterizer's lifetime. Callers must not close it.
  return fonts_.emplace(std::move(key), std::move(font)).first->second.get();
}

std::string ArtRasterizer::Fingerprint() const { return fingerprint_; }

std::string ArtRasterizer::MakeFingerprint() const {
  SDL_version sdl;
  // These calls report the libraries loaded at run time, so replacing a shared library changes the
  // fingerprint without a rebuild.
  SDL_GetVersion(&sdl);
  const SDL_version* image = IMG_Linked_Version();
  const SDL_version* ttf = TTF_Linked_Version();
  std::string out = fmt::format("SDL {}.{}.{}, SDL_image {}.{}.{}, SDL_ttf {}.{}.{}", sdl.major, sdl.minor, sdl.patch,
                                image->major, image->minor, image->patch, ttf->major, ttf->minor, ttf->patch);
  // Must list every face TextFontFile has a file for; a face left out could change its file
  // without changing the fingerprint.
  const ArtFont kFaces[] = {ArtFont::Sans, ArtFont::SansBold, ArtFont::CondensedBold, ArtFont::SerifBold,
                            ArtFont::MonoBold};
  std::vector<std::filesystem::path> files{files_.emoji};
  for (ArtFont face : kFaces) files.push_back(TextFontFile(face));
  for (const std::filesystem::path& file : files) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // Runs only when file_size succeeded, because a successful call would clear the earlier error.
    // The error_code overloads keep a missing font from throwing in the constructor.
    const auto modified = error ? std::filesystem::file_time_type() : std::filesystem::last_write_time(file, error);
    if (error) {
      out += fmt::format("; {} missing", file.string());
    } else {
      out += fmt::format("; {} {} {}", file.string(), size, modified.time_since_epoch().count());
    }
  }
  return out;
}

std::filesystem::path ArtRasterizer::TextFontFile(ArtFont font) const {
  switch (font) {
    case ArtFont::Sans: return files_.dejavuDirectory / "DejaVuSans.ttf";
    case ArtFont::SansBold: return files_.dejavuDirectory / "DejaVuSans-Bold.ttf";
    case ArtFont::CondensedBold: return files_.dejavuDirectory / "DejaVuSansCondensed-Bold.ttf";
    case ArtFont::SerifBold: return files_.dejavuDirectory / "DejaVuSerif-Bold.ttf";
    case ArtFont::MonoBold: return files_.dejavuDirectory / "DejaVuSansMono-Bold.ttf";
  }
  // Reached only by a value outside the cases above, which falls back to the plain sans face.
  return files_.dejavuDirectory / "DejaVuSans.ttf";
}

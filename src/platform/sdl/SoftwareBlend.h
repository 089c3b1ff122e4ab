#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include <SDL_endian.h>

// x86-64 always has SSE2; elsewhere, or on a big-endian machine, every pixel takes the scalar
// form, which gives the same bytes.
// The per-pixel pieces must melt into the span loops that call them: the many loops one
// triangle drawer instantiates would otherwise use up the compiler's inlining budget and leave
// a call on every pixel.
#if defined(__GNUC__)
#define SLOTS_PIXEL_INLINE [[gnu::always_inline]] inline
#else
#define SLOTS_PIXEL_INLINE inline
#endif

#if defined(__SSE2__) && SDL_BYTEORDER == SDL_LIL_ENDIAN
#include <emmintrin.h>
#define SLOTS_BLEND_FOUR 1
#else
#define SLOTS_BLEND_FOUR 0
#endif

// How a texel word (the bytes R, G, B, A in memory order, already tinted) lands on a 32-bit
// target pixel of the software path, with SDL's blitter's rounding. Each blender takes one pixel
// (`Pixel`, given the word's alpha) or, where the machine has the vector registers, four
// neighbouring pixels at once (`Four`): a span's pixels in groups of four go through no branch
// on their alpha, whose changes at the edge of every sprite defeat prediction. Both forms give
// the same bytes; a pixel of alpha 0 is never changed.
namespace software_blend {
constexpr int ByteShift(int byte) { return SDL_BYTEORDER == SDL_LIL_ENDIAN ? 8 * byte : 24 - 8 * byte; }
constexpr int kAlphaShift = ByteShift(3);
constexpr std::uint32_t kAlphaMask = 0xffu << kAlphaShift;

SLOTS_PIXEL_INLINE std::uint32_t Load(const std::uint8_t* p) {
  std::uint32_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

#if SLOTS_BLEND_FOUR
using Words = __m128i;
SLOTS_PIXEL_INLINE Words LoadFour(const std::uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
SLOTS_PIXEL_INLINE void StoreFour(std::uint8_t* p, Words w) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), w); }
SLOTS_PIXEL_INLINE Words MakeFour(std::uint32_t w0, std::uint32_t w1, std::uint32_t w2, std::uint32_t w3) {
  return _mm_set_epi32(static_cast<int>(w3), static_cast<int>(w2), static_cast<int>(w1), static_cast<int>(w0));
}
// Lanes of `mask` (all ones or all zeros) take `yes`, the others `no`.
SLOTS_PIXEL_INLINE Words Select(Words mask, Words yes, Words no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}
SLOTS_PIXEL_INLINE bool AllSet(Words mask) { return _mm_movemask_epi8(mask) == 0xffff; }
#endif
}  // namespace software_blend

// Over a target in the textures' own layout SDL's blitter takes, per byte, s * a / 256 plus
// d * (255 - a) / 256, each truncated, with the alpha byte counting as 255; an opaque texel is
// copied.
struct TextureLayoutBlend {
  // Two bytes at a time: no product leaves its 16 bits.
  SLOTS_PIXEL_INLINE void Pixel(std::uint8_t* dst, std::uint32_t texel, std::uint32_t a) const {
    using software_blend::kAlphaMask;
    if (a == 255) {
      std::memcpy(dst, &texel, sizeof texel);
      return;
    }
    const std::uint32_t d = software_blend::Load(dst), na = 255 - a, s = texel | kAlphaMask;
    const std::uint32_t even =
        (((s & 0x00ff00ffu) * a >> 8) & 0x00ff00ffu) + (((d & 0x00ff00ffu) * na >> 8) & 0x00ff00ffu);
    const std::uint32_t odd =
        ((((s >> 8) & 0x00ff00ffu) * a >> 8) & 0x00ff00ffu) + ((((d >> 8) & 0x00ff00ffu) * na >> 8) & 0x00ff00ffu);
    const std::uint32_t out = even | (odd << 8);
    std::memcpy(dst, &out, sizeof out);
  }

#if SLOTS_BLEND_FOUR
  // Each byte widened to 16 bits, the same products and truncations; the lanes whose texel is
  // opaque take it as it is and the clear ones keep the target. Four pixels all clear or opaque
  // (inside and outside a sprite, and along every edge of hard-edged art) need no products and
  // take one branch that only translucent texels turn: a branch on clear or opaque fours alone
  // would flip at every edge a row crosses, and its mispredictions cost more than the load and
  // store of a clear four.
  SLOTS_PIXEL_INLINE void Four(std::uint8_t* dst, software_blend::Words s) const {
    using namespace software_blend;
    const __m128i zero = _mm_setzero_si128();
    const __m128i a = _mm_srli_epi32(s, kAlphaShift);
    const __m128i clear = _mm_cmpeq_epi32(a, zero);
    const __m128i opaque = _mm_cmpeq_epi32(a, _mm_set1_epi32(255));
    const __m128i d = LoadFour(dst);
    if (AllSet(_mm_or_si128(clear, opaque))) {
      StoreFour(dst, Select(opaque, s, d));
      return;
    }
    const __m128i full = _mm_or_si128(s, _mm_set1_epi32(static_cast<int>(kAlphaMask)));
    const __m128i pairs = _mm_or_si128(a, _mm_slli_epi32(a, 16));  // each pixel's alpha in both halves
    const __m128i max = _mm_set1_epi16(255);
    const auto half = [&](__m128i alpha, __m128i source, __m128i below) {
      return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(source, alpha), 8),
                           _mm_srli_epi16(_mm_mullo_epi16(below, _mm_sub_epi16(max, alpha)), 8));
    };
    const __m128i low =
        half(_mm_unpacklo_epi32(pairs, pairs), _mm_unpacklo_epi8(full, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i high =
        half(_mm_unpackhi_epi32(pairs, pairs), _mm_unpackhi_epi8(full, zero), _mm_unpackhi_epi8(d, zero));
    StoreFour(dst, Select(opaque, s, Select(clear, d, _mm_packus_epi16(low, high))));
  }
#endif
};

// Over any other 32-bit layout SDL's blitter takes d + (s - d) * a / 256, rounded down, and
// alpha a + da * (255 - a) / 256; bits outside the channels are kept.
struct OtherLayoutBlend {
  std::array<int, 3> shifts;  // red, green, blue in the target
  int alphaShift;             // negative when the target keeps no alpha
  std::uint32_t kept;         // the target bits no channel uses

  OtherLayoutBlend(int red, int green, int blue, int alpha) : shifts{red, green, blue}, alphaShift(alpha) {
    kept = ~std::uint32_t{0};
    for (int shift : {red, green, blue, alpha}) {
      if (shift >= 0) kept &= ~(0xffu << shift);
    }
  }

  SLOTS_PIXEL_INLINE void Pixel(std::uint8_t* dst, std::uint32_t texel, std::uint32_t a) const {
    using software_blend::ByteShift;
    const std::uint32_t d = software_blend::Load(dst);
    std::uint32_t out = d & kept;
    for (int c = 0; c < 3; ++c) {
      const auto s = static_cast<int>((texel >> ByteShift(c)) & 0xffu);
      const auto old = static_cast<int>((d >> shifts[static_cast<size_t>(c)]) & 0xffu);
      const int mixed = a == 255 ? s : old + (((s - old) * static_cast<int>(a)) >> 8);
      out |= static_cast<std::uint32_t>(mixed) << shifts[static_cast<size_t>(c)];
    }
    if (alphaShift >= 0) {
      const std::uint32_t old = (d >> alphaShift) & 0xffu;
      out |= (a == 255 ? 255u : a + ((old * (255 - a)) >> 8)) << alphaShift;
    }
    std::memcpy(dst, &out, sizeof out);
  }

#if SLOTS_BLEND_FOUR
  // Each channel in the low half of a 32-bit lane: the multiply-add of 16-bit halves gives the
  // signed product (s - d) * a exactly, the arithmetic shift rounds it down as the scalar form.
  SLOTS_PIXEL_INLINE void Four(std::uint8_t* dst, software_blend::Words s) const {
    using namespace software_blend;
    const __m128i byte = _mm_set1_epi32(0xff);
    const __m128i a = _mm_srli_epi32(s, kAlphaShift);
    const __m128i clear = _mm_cmpeq_epi32(a, _mm_setzero_si128());
    if (AllSet(clear)) return;
    const __m128i opaque = _mm_cmpeq_epi32(a, byte);
    const __m128i d = LoadFour(dst);
    __m128i out = _mm_and_si128(d, _mm_set1_epi32(static_cast<int>(kept)));
    for (int c = 0; c < 3; ++c) {
      const __m128i at = _mm_cvtsi32_si128(shifts[static_cast<size_t>(c)]);
      const __m128i source = _mm_and_si128(_mm_srli_epi32(s, 8 * c), byte);
      const __m128i old = _mm_and_si128(_mm_srl_epi32(d, at), byte);
      const __m128i mixed = _mm_add_epi32(old, _mm_srai_epi32(_mm_madd_epi16(_mm_sub_epi32(source, old), a), 8));
      out = _mm_or_si128(out, _mm_sll_epi32(Select(opaque, source, mixed), at));
    }
    if (alphaShift >= 0) {
      const __m128i at = _mm_cvtsi32_si128(alphaShift);
      const __m128i old = _mm_and_si128(_mm_srl_epi32(d, at), byte);
      const __m128i mixed = _mm_add_epi32(a, _mm_srli_epi32(_mm_madd_epi16(old, _mm_sub_epi32(byte, a)), 8));
      out = _mm_or_si128(out, _mm_sll_epi32(Select(opaque, byte, mixed), at));
    }
    StoreFour(dst, Select(clear, d, out));
  }
#endif
};

/*
 * Follows a cosine over game time: the factor is 1 at 0 s, 0.15 at 0.4 s and 1 again at 0.8 s.
 */
#include "platform/sdl/FadePulse.h"

#include <cmath>
#include <numbers>

#include "platform/render/Renderer.h"

float FadePulse(const Renderer& renderer, double gameTime) {
  if (renderer.GetFloat("_FadeEnable") <= 0.0f) return 1.0f;
  const double phase = std::fmod(gameTime, static_cast<double>(kFadePeriod)) / kFadePeriod;
  const double wave = 0.5 + 0.5 * std::cos(2.0 * std::numbers::pi * phase);
  return kFadeFloor + (1.0f - kFadeFloor) * static_cast<float>(wave);
}

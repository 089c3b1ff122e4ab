#pragma once

class Renderer;

// The dot shader's fade switch: while a renderer's material parameter "_FadeEnable" is above 0
// (in its property block or material), its sprite pulses between kFadeFloor and full opacity,
// once every kFadePeriod seconds of game time, starting fully opaque. Winning pay lines flash
// this way.
inline constexpr float kFadePeriod = 0.8f;
inline constexpr float kFadeFloor = 0.15f;

// The factor the drawing multiplies the sprite's alpha by: 1 while the switch is off.
float FadePulse(const Renderer& renderer, double gameTime);

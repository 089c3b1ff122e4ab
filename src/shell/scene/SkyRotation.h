#pragma once

class SpriteRenderer;

// The name of the sky material's turn, in degrees.
inline constexpr const char* kSkyRotationParameter = "_Rotation";

// Turns the sky behind the start, sign-in and lobby screens: its material's "_Rotation" becomes
// game time in seconds x speed (degrees), and the sky is drawn turned by that angle about the
// view axis, so a speed of 5 turns it 5 degrees a second.
void TurnSky(SpriteRenderer& sky, float skyboxSpeed);

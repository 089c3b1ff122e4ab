#pragma once

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/tween/EaseAnim.h"

namespace Zelto {

// What the player answered a message window with; None until a button is pressed.
enum class MessageAnswer : std::int32_t { Yes = 0, Cancel = 1, No = 2, None = 3 };

// How a window animates in or out.
enum class WinAnimType : std::int32_t { AlphaFade = 0, Move = 1, Scale = 2 };

// Where a window's panel goes inside the window area: just outside an edge (Out), touching an
// edge from inside (In), a given point, where the template put it, or the middle.
enum class Position : std::int32_t {
  LeftMiddleOut = 0,
  RightMiddleOut = 1,
  MiddleBottomOut = 2,
  MiddleTopOut = 3,
  LeftMiddleIn = 4,
  RightMiddleIn = 5,
  MiddleBottomIn = 6,
  MiddleTopIn = 7,
  CustomPosition = 8,
  AsIs = 9,
  Center = 10,
};

// Which axes a scale animation grows along, and which edge (or the centre) stays put.
enum class ScaleType : std::int32_t {
  CenterXY = 0,
  CenterX = 1,
  CenterY = 2,
  Top = 3,
  Bottom = 4,
  Left = 5,
  Right = 6
};

struct MoveAnim {
  Position toPosition = Position::AsIs;
  float time = 0.2f;
  Vector3 customPosition{0.0f};  // canvas units from the canvas' bottom-left, for CustomPosition
  bool useMask = false;
};

struct ScaleAnim {
  ScaleType scaleType = ScaleType::CenterXY;
  float time = 0.2f;
};

struct FadeAnim {
  float time = 0.2f;
};

// A window's placement and its opening and closing animations.
struct WindowOpions {
  WinAnimType inAnim = WinAnimType::AlphaFade;
  WinAnimType outAnim = WinAnimType::AlphaFade;
  MoveAnim inMoveAnim;
  MoveAnim outMoveAnim;
  ScaleAnim inScaleAnim;
  ScaleAnim outScaleAnim;
  FadeAnim inFadeAnim;
  FadeAnim outFadeAnim;
  Position instantiatePosition = Position::LeftMiddleOut;
  Vector2 position{0.0f};  // canvas units from the canvas' bottom-left, for CustomPosition
  EaseAnim inEase = EaseAnim::EaseLinear;
  EaseAnim outEase = EaseAnim::EaseLinear;

  WindowOpions() = default;
  WindowOpions(const MoveAnim& in, const MoveAnim& out)
      : inAnim(WinAnimType::Move), outAnim(WinAnimType::Move), inMoveAnim(in), outMoveAnim(out) {}
  WindowOpions(const ScaleAnim& in, const ScaleAnim& out)
      : inAnim(WinAnimType::Scale), outAnim(WinAnimType::Scale), inScaleAnim(in), outScaleAnim(out) {}
  WindowOpions(const FadeAnim& in, const FadeAnim& out) : inFadeAnim(in), outFadeAnim(out) {}
};

}  // namespace Zelto

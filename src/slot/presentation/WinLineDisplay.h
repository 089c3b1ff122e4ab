#pragma once

namespace Zelto {

class LineEvaluator;

// How the win presentation reaches the drawing of a pay line. The pay-line component lives in
// the interface library above the slot core, so the scene supplies this view of it.
class WinLineDisplay {
public:
  virtual ~WinLineDisplay() = default;
  virtual void SetLineVisible(LineEvaluator& line, bool visible) = 0;
  // Switches the line's flashing and, on a winning line, its pay read-out.
  virtual void LineFlashing(LineEvaluator& line, bool flashing) = 0;
  // Stops the line's flashing and any burn of it, which hides its dots.
  virtual void HideLine(LineEvaluator& line) = 0;
  // false exactly while the line's win symbols are animated together.
  virtual void SetWinTweenComplete(LineEvaluator& line, bool complete) = 0;
};

}  // namespace Zelto

#pragma once

namespace Zelto {

class LineEvaluator;

// How the win presentation reaches the drawing of a pay line. The pay-line component lives in
// the interface library above the slot core, so the scene supplies this view of it.
class WinLineDisplay {
public:
  virtual ~WinLineDisplay() = default;
  virtual void SetLineVisible(LineEvaluator& line, bool visible) = 0;
  virtual void LineFlashing(LineEvaluator& line, bool flashing) = 0;
  // Shows or hides the pay read-out of a winning line (a line without a pay shows none).
  virtual void ShowPayReadout(LineEvaluator& line, bool show) = 0;
  // Stops the line's flashing and any burn of it, which hides its dots, and hides its read-out.
  virtual void HideLine(LineEvaluator& line) = 0;
  // false exactly while the line's win symbols are animated together.
  virtual void SetWinTweenComplete(LineEvaluator& line, bool complete) = 0;
};

}  // namespace Zelto

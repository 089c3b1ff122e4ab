/*
 * Holds the requested cursor lock mode and visibility in one process-wide static, starting
 * unlocked and visible; the setters only store, and neither value changes the other.
 */
#include "platform/input/Cursor.h"

namespace {
struct CursorSettings {
  CursorLockMode lockState = CursorLockMode::None;
  bool visible = true;
};
CursorSettings& Settings() {
  static CursorSettings settings;
  return settings;
}
}  // namespace

CursorLockMode Cursor::lockState() { return Settings().lockState; }
void Cursor::SetLockState(CursorLockMode mode) { Settings().lockState = mode; }
bool Cursor::visible() { return Settings().visible; }
void Cursor::SetVisible(bool visible) { Settings().visible = visible; }

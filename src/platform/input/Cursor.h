#pragma once

// How the window treats the mouse cursor. Components set it; the window layer applies it
// before each frame (Locked: hidden, held at the window centre, only relative motion;
// Confined: kept inside the window).
enum class CursorLockMode { None, Locked, Confined };

class Cursor {
public:
  static CursorLockMode lockState();
  static void SetLockState(CursorLockMode mode);
  static bool visible();
  static void SetVisible(bool visible);
};

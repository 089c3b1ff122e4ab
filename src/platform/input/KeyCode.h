#pragma once

#include <optional>
#include <string_view>

// The keys the game reads. Mouse buttons are keys too (Mouse0 is the primary button), so
// Input::GetKey(KeyCode::Mouse0) and Input::GetMouseButton(0) agree.
enum class KeyCode {
  None = 0,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Space,
  Return,
  KeypadEnter,
  Escape,
  Backspace,
  Tab,
  Delete,
  Insert,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  Home,
  End,
  PageUp,
  PageDown,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Minus,
  Equals,
  Comma,
  Period,
  Slash,
  Semicolon,
  Quote,
  LeftBracket,
  RightBracket,
  Backslash,
  BackQuote,
  Mouse0,
  Mouse1,
  Mouse2,
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Mouse2) + 1;

// The key of mouse button 0 (left), 1 (right) or 2 (middle); None for any other button.
inline KeyCode MouseButtonKey(int button) {
  if (button < 0 || button > 2) return KeyCode::None;
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

// "Space", "LeftArrow", "A", "Alpha1", "Mouse0"...; "" for values outside the enum.
std::string_view KeyCodeName(KeyCode key);

// Parses a key name as written in automation scripts, ignoring case ("space", "Return", "a").
// A few common aliases are accepted: "Enter" (Return), "Esc" (Escape), "Left"/"Right"/"Up"/"Down"
// (the arrows) and single digits "0".."9" (Alpha0..Alpha9). Nothing for unknown names.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

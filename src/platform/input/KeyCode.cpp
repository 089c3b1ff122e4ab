/*
 * Converts between key codes and their names. Both directions share one table indexed by the enum
 * value, and parsing also accepts single digits and a few aliases.
 */
#include "platform/input/KeyCode.h"

#include <array>
#include <cctype>

namespace {

// Entries must stay in the order of the KeyCode enum. A missing entry still compiles: it shifts
// the names after it and leaves the last one empty.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "Alpha0",
    "Alpha1",
    "Alpha2",
    "Alpha3",
    "Alpha4",
    "Alpha5",
    "Alpha6",
    "Alpha7",
    "Alpha8",
    "Alpha9",
    "Space",
    "Return",
    "KeypadEnter",
    "Escape",
    "Backspace",
    "Tab",
    "Delete",
    "Insert",
    "LeftArrow",
    "RightArrow",
    "UpArrow",
    "DownArrow",
    "Home",
    "End",
    "PageUp",
    "PageDown",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "LeftAlt",
    "RightAlt",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Minus",
    "Equals",
    "Comma",
    "Period",
    "Slash",
    "Semicolon",
    "Quote",
    "LeftBracket",
    "RightBracket",
    "Backslash",
    "BackQuote",
    "Mouse0",
    "Mouse1",
    "Mouse2",
};

struct Alias {
  std::string_view name;
  KeyCode key;
};
constexpr std::array<Alias, 8> kAliases = {{
    {"Enter", KeyCode::Return},
    {"Esc", KeyCode::Escape},
    {"Left", KeyCode::LeftArrow},
    {"Right", KeyCode::RightArrow},
    {"Up", KeyCode::UpArrow},
    {"Down", KeyCode::DownArrow},
    {"Del", KeyCode::Delete},
    {"Ctrl", KeyCode::LeftControl},
}};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The cast matters because std::tolower is undefined for negative char values, which non-ASCII
    // bytes can be.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
  const int index = static_cast<int>(key);
  if (index < 0 || index >= kKeyCodeCount) return {};
  return kNames[static_cast<size_t>(index)];
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  // Relies on Alpha0 to Alpha9 being consecutive in the enum: "7" becomes Alpha0 + 7, which is
  // Alpha7.
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
  }
  // "None" is a value, not a key anyone can press.
  for (int i = 1; i < kKeyCodeCount; ++i) {
    if (EqualsIgnoreCase(kNames[static_cast<size_t>(i)], name)) return static_cast<KeyCode>(i);
  }
  // Tried after the full names. Names are compared whole, so "Left" does not match "LeftArrow" in
  // the table and is found here.
  for (const Alias& alias : kAliases) {
    if (EqualsIgnoreCase(alias.name, name)) return alias.key;
  }
  return std::nullopt;
}

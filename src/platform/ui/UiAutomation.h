#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

class GameObject;

// What scripted play needs from the UI: acting on an element as a player would (through the
// input simulator, at the centre of what they see of it) and reading it back. Actions return
// a problem description, or nothing when the input was queued; it takes effect next frame.
namespace UiAutomation {

// Screen pixel at the centre of the object's UI rectangle, or of its 2D collider as seen by the
// topmost camera showing it; nothing when it has neither or is not on screen.
std::optional<Vector2> ScreenPointOf(const GameObject& object);

// A problem when a pointer at the object's centre would not reach it (something else lies on
// top, or nothing catches the pointer there).
std::optional<std::string> CheckReachable(const GameObject& object);

std::optional<std::string> Press(GameObject& object);
std::optional<std::string> Release(GameObject& object);
// Press and release within the next frame.
std::optional<std::string> Click(GameObject& object);
// Focuses the InputField on the object (or below it) and types the text into it.
std::optional<std::string> Type(GameObject& object, std::string_view text);

// Whether the widget (Selectable) on the object takes input; nothing for non-widgets.
std::optional<bool> Interactable(const GameObject& object);
// What the object shows as text: an InputField's display form (asterisks for a password), a
// Dropdown's caption, or a Text's string; nothing when it shows none.
std::optional<std::string> DisplayedText(const GameObject& object);

}  // namespace UiAutomation

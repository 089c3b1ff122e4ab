#pragma once

#include "platform/json/Json.h"

class GameObject;

// The loaded scenes as JSON, for scripts and testers: every object with its name, activity,
// local placement, components (type and what they show) and children. What a player cannot
// see (the text of a password input) is never written.
Json DumpSceneTree();
Json DumpObject(const GameObject& object);

// What one object shows as text, as a player reads it (the first text component found on it).
std::optional<std::string> VisibleText(const GameObject& object);
// Whether the object's first interactive element accepts input; nullopt when it has none.
std::optional<bool> Interactable(const GameObject& object);

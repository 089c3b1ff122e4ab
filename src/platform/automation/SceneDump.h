#pragma once

#include "platform/json/Json.h"

class GameObject;

// The loaded scenes as JSON, for scripts and testers: every object with its name, activity,
// local placement, components (type and what they show) and children. What a player cannot
// see (the text of a password input) is never written.
Json DumpSceneTree();
Json DumpObject(const GameObject& object);

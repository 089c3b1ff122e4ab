#pragma once

#include "platform/core/Component.h"

// The scene object the shared enumerations (GameEnums.h) are declared with. It has no behaviour.
class GameEnum final : public Component {};

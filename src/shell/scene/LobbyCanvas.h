#pragma once

#include "platform/core/Component.h"

// Marks the lobby's canvas object. It has no behaviour.
class LobbyCanvas final : public Component {};

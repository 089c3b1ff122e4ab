#pragma once

#include <SDL2/SDL_timer.h>

#include "platform/core/Engine.h"

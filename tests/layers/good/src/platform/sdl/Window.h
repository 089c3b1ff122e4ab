#pragma once

#include <SDL.h>

#include "imgui.h"
#include "platform/core/Engine.h"

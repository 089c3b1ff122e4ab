#pragma once

#include "slot_ui/Hud.h"

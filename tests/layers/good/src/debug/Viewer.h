#pragma once

#include "slot_ui/Hud.h"
#include "tables/Tables.h"
#include "wheel/Wheel.h"

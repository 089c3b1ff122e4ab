#include "slot_ui/Hud.h"

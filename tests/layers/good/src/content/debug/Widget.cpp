#include "Widget.h"

#include "avatars/Avatar.h"
#include "debug/Viewer.h"

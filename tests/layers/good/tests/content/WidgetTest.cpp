#include <gtest/gtest.h>

#include "content/debug/Widget.h"
#include "platform/sdl/Window.h"
#include "support/Rig.h"

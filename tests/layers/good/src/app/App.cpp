#include "content/debug/Widget.h"
#include "platform/sdl/Window.h"
#include "server/GameServer.h"

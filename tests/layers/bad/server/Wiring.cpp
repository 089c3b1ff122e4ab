#include "net/records/Records.h"
#include "platform/sdl/Window.h"
#include "shell/Flow.h"
#include "tables/Tables.h"

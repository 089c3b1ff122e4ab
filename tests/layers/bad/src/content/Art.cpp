#include "platform/sdl/ArtRasterizer.h"

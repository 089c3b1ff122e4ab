#include <SDL.h>

#include "content/Scene.h"

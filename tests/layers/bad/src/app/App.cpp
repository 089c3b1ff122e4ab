#include "fixtures/toolkit/ToolkitScene.h"

#pragma once

#include "content/Scene.h"

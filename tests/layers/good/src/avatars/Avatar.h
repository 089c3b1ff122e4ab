#pragma once

#include "platform/core/Engine.h"

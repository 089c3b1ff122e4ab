#pragma once

#include "platform/core/Engine.h"
#include "tables/codec/Codec.h"

#pragma once

#include <nlohmann/json.hpp>

#include "base/Result.h"

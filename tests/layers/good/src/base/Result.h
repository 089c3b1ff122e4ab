#pragma once

#include <fmt/format.h>

#include <string>

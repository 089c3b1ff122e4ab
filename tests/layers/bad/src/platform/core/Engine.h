#pragma once

#include "tables/Tables.h"

#pragma once

#include "slot/Machine.h"

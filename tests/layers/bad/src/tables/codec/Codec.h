#pragma once

#include "platform/log/Debug.h"

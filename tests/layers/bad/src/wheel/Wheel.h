#pragma once

#include "avatars/Avatar.h"

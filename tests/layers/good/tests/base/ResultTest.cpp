#include "base/Result.h"

#include <gtest/gtest.h>

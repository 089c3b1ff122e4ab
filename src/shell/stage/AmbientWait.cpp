/*
 * Draws a random whole number of seconds between two fixed bounds.
 */
#include "shell/stage/AmbientWait.h"

#include "platform/random/Random.h"

namespace {

constexpr int kShortestWait = 5;
constexpr int kLongestWait = 29;

}  // namespace

// Range excludes its upper bound, so + 1 lets 29 come up.
int DrawAmbientWait() { return Random::Range(kShortestWait, kLongestWait + 1); }

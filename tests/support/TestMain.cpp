#include <cstdlib>

#include <gtest/gtest.h>

#include "base/Assert.h"

// Every suite runs without a display or a sound card: SDL uses its dummy drivers unless the
// caller chose others.
// A failed assertion is a bug the run must not walk past, in Release builds too.
int main(int argc, char** argv) {
  SetAssertionsAbort(true);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

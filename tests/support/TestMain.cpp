#include <cstdlib>

#include <gtest/gtest.h>

// Every suite runs without a display or a sound card: SDL uses its dummy drivers unless the
// caller chose others.
int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

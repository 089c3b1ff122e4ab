/*
 * Paces two ButtonJump calls with waits; a refused jump is not retried.
 */
#include "avatars/Animals.h"

Routine TRaxBabe::AutoAction() {
  co_await WaitSeconds(2.0f);
  ButtonJump();
  co_await WaitSeconds(2.0f);
  ButtonJump();
  co_await WaitSeconds(2.0f);
}

/*
 * Spreads the children round a circle, starting with child 0 at 90 degrees.
 */
#include "wheel/SetTextPosition.h"

#include "wheel/LampsPositions.h"

namespace ZeltoFW {

void SetTextPosition::SetPostion() { PlaceOnCircle(transform(), dist, 90.0f, 0.0f); }

}  // namespace ZeltoFW

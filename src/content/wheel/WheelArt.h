#pragma once

#include "platform/render/Sprite.h"

// The prize wheel's pictures, drawn once per process through the slot art kit. Angles follow
// the wheel's layout: sector i centred at 90 - i * 360 / sectors degrees, counted
// anticlockwise from the right, y up.
namespace WheelArt {

// The disc: alternating jewel-coloured wedges with gold spokes, a studded gold rim.
Sprite Disc(int sectors, int size);
// A rim lamp, dark or lit with its glow.
Sprite Lamp(bool lit, int size);
// The gold flap that points down at the winning sector.
Sprite Pointer(int width, int height);
// A soft golden glow over one wedge at the top, for the winning sector.
Sprite SectorLight(int sectors, int size);
// The round red hub button.
Sprite Hub(int size);
// A bright ring round the hub, the blinking invitation to spin.
Sprite HubRing(int size);
// A golden starburst for a win.
Sprite Burst(int size);
// The dark veil over the slot screen behind the wheel.
Sprite Veil();

}  // namespace WheelArt

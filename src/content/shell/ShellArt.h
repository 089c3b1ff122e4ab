#pragma once

#include "platform/render/Sprite.h"
#include "shell/GameEnums.h"

// Art of the start, sign-in and lobby screens.
namespace ShellArt {

// The night sky behind those screens: a square large enough to cover a 16:9 view at any turn.
Sprite Sky();
// The member's animal on its disc; an invalid sprite for a value that names no animal.
Sprite PlayerAvatar(EPlayerType animal, int size);
// A horizontal bar filled with gold, for loading and level bars (drawn as a filled image).
Sprite GoldBar();
// The dark rounded track such a bar runs in, drawn at its size in canvas units.
Sprite BarTrack(int width, int height);

}  // namespace ShellArt

#pragma once

#include <functional>
#include <string>

#include "content/art/ArtPalette.h"
#include "platform/core/Math.h"
#include "shell/SceneType.h"

class Button;
class GameObject;

// The lobby's machine tiles: one large tile per slot machine, in the colours its own screen
// wears (its theme's background framed in its metal), showing three of its top symbols, its
// name and its reels and lines as its machine file sets them.
namespace LobbyTiles {

struct Machine {
  ESceneType scene;
  const char* title;
  ArtHue hue;  // of the tile's PLAY chip
};

// The tile of one machine, a button named after its scene ("Slot_3X3"), centred at `centre` in
// its parent (canvas units); `onClick` runs on every click. A machine file that cannot be read
// leaves the tile without symbols and reels, and is logged.
Button& BuildTile(GameObject& parent, const Machine& machine, Vector2 centre, Vector2 size,
                  std::function<void()> onClick);

}  // namespace LobbyTiles

#pragma once

#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "slot/reels/SlotSymbol.h"

// Registers under `name` the tile the test reels build their drums from: a sprite, a collider of
// the default tile's size for the ray casters to hit, and the symbol.
inline void RegisterSymbolTile(std::string name) {
  Templates::Register(std::move(name), [](Scene& scene) -> GameObject& {
    GameObject& tile = scene.CreateGameObject("Tile");
    tile.AddComponent<SpriteRenderer>();
    tile.AddComponent<BoxCollider2D>().size = {3.0f, 3.13f};
    tile.AddComponent<Zelto::SlotSymbol>();
    return tile;
  });
}

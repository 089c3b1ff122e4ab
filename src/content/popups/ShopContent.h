#pragma once

class GameObject;
class Scene;

// The coin shop of a scene: the run's purchase store (the development store: this build has no
// phone store), the Purchaser with the coin packs, and the shop window with its tiles.
namespace ShopContent {

inline constexpr const char* kShopTilePath = "Popups/ShopTile";

// Adds the store (kept across scenes; a later scene's removes itself) and the Purchaser.
void AddShop(Scene& scene);
GameObject& BuildShopWindow();
GameObject& BuildShopTile();

}  // namespace ShopContent

#pragma once

#include <string_view>

#include "platform/core/Math.h"

class GameObject;
class Scene;
class Transform;

// The animal avatars as scene content: one template per animal under "Player/" (the animal
// names of EPlayerType, and Mosa, Pterodactyl and TRaxBabe), each a rigid body with its
// controller, an animator holding the controller's parameters and a drawn figure whose clips
// show them; the avatar stage they stand on; and the debug scene with all of them.

inline constexpr const char* kAvatarStageSceneName = "AvatarStage";

// Registers the templates and the avatar stage scene with the running engine.
void RegisterAvatarContent();

// A round platform whose top, `width` units wide, is a ground collider at `top`, and beside it
// a pivot named "PlayerPivot" standing on that top (a root object, so its local place is its
// world place, as Main_Play_Lobby copies it).
struct AvatarStage {
  GameObject& ground;
  Transform& pivot;
};
AvatarStage AddAvatarStage(Scene& scene, Vector3 top, float width);

// Makes the avatar of the lobby's random attacks perform attack 4 to 7: what the lobby's
// m_PlayAttack calls. False when no such avatar is shown.
bool PlayAvatarAttack(int attack);

#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AvatarPuppet;
class Text;

// The debug scene kAvatarStageSceneName: every animal template on two platforms, all of them
// answering the try-out keys at once, with a line that names what the cat is doing.
void RegisterAvatarStageScene();

// Writes "<animal>: <clip>, on the ground" (or "in the air") for the watched animal each frame,
// and starts the babe's automatic jumps once.
class AvatarStageDirector final : public Component {
public:
  Ref<AvatarPuppet> watched;
  Ref<Text> status;

protected:
  void Start() override;
  void LateUpdate() override;
};

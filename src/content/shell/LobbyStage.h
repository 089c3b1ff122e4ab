#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CanvasGroup;
class Image;
class Main_Play_Lobby;

namespace ZeltoFW {
class MiniGameInstantiator;
}  // namespace ZeltoFW

// The lobby's canvas lies over every world object, so the world shows only where the canvas
// leaves a gap: the avatar's stage has its gap beside the machines, and while the prize wheel
// is up the canvas part over the screen's middle (the carousel and the machines) is hidden and
// lets the pointer through, as does the lobby's drag area, so the wheel and its hub are seen
// and met. The bars along the edges stay, with the balance the wheel pays into.
class LobbyWheelGap final : public Component {
public:
  Ref<ZeltoFW::MiniGameInstantiator> wheel;
  Ref<CanvasGroup> middle;
  Ref<Image> dragArea;

protected:
  void Update() override;

private:
  bool open_ = false;
};

// Shows the member's avatar on the lobby's stage once the lobby has started, after the player
// info is set, so the animal is the signed-in member's.
class LobbyAvatarShow final : public Component {
public:
  Ref<Main_Play_Lobby> lobby;

protected:
  void Start() override;
};

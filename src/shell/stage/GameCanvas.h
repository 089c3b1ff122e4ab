#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ClipPlayer;

// The stage canvas of a slot scene (its scene object is named "GameCanvas"): a clip player whose
// clips play when a spin or the wheel starts ("GameCanvasAnimation1"), when it ends
// ("GameCanvasAnimation2") and at a jackpot ("GameCanvasAnimation").
class GameCanvas final : public Component {
public:
  // The last one created.
  static GameCanvas* Get() { return m_Instance; }

  Ref<ClipPlayer> m_Animation;

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  static GameCanvas* m_Instance;
};

#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/event/ChangeEvent.h"

class Button;

namespace Zelto {

// Plays a click whenever the button on its own object is clicked: clickSound when set, else
// the sound service's default click.
class ButtonClickSound final : public Component {
public:
  AudioClipPtr clickSound;
  Ref<Button> b;

  void ClickSound();

protected:
  void Start() override;
  void OnDestroy() override;

private:
  ChangeEventToken listener_;
};

}  // namespace Zelto

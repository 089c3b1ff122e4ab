/*
 * Ties a button's click to a sound for as long as the component lives: the token kept from adding
 * the listener lets a repeated start or the teardown take off exactly that listener and leave
 * others alone.
 */
#include "slot_ui/sound/ButtonClickSound.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "slot_ui/sound/SoundMaster.h"

namespace Zelto {

void ButtonClickSound::Start() {
  b = gameObject().GetComponent<Button>();
  Button* button = b.get();
  if (button == nullptr) return;
  button->onClick.Remove(listener_);
  listener_ = button->onClick.Add([this] { ClickSound(); });
}

void ButtonClickSound::OnDestroy() {
  if (Button* button = b.get()) button->onClick.Remove(listener_);
  listener_ = {};
}

void ButtonClickSound::ClickSound() {
  SoundMaster* sounds = SoundMaster::Instance();
  if (sounds == nullptr) return;
  if (clickSound) {
    sounds->PlayClip(0.0f, clickSound);
  } else {
    sounds->SoundPlayClick(0.0f);
  }
}

}  // namespace Zelto

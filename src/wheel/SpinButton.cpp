/*
 * Polls the first touch each frame and, when it has just begun over the button's collider, raises
 * the click event and runs a short grey flash on the sprite.
 */
#include "wheel/SpinButton.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace ZeltoFW {

namespace {
constexpr float kFlashTime = 0.3f;
}  // namespace

void SpinButton::Update() {
  BoxCollider2D* own = collider.get();
  if (own == nullptr || Input::touchCount() == 0) return;
  // Only the first touch counts, so a second finger landing on the button does nothing.
  const Touch touch = Input::GetTouch(0);
  if (touch.phase != TouchPhase::Began) return;
  Camera* camera = Camera::main();
  if (camera == nullptr) return;
  const Vector3 world = camera->ScreenToWorldPoint(touch.position, 0.0f);
  hits = Physics2D::OverlapPointAll({world.x, world.y});
  // The button need not be the topmost collider; being anywhere among the hits is enough.
  if (std::find(hits.begin(), hits.end(), own) != hits.end()) OnClickEvent();
}

void SpinButton::SetGrey(float level) {
  // The sprite keeps its own alpha.
  if (SpriteRenderer* button = sprite.get()) button->color = {level, level, level, button->color.a};
}

void SpinButton::OnClickEvent() {
  if (!interactable) return;
  // Listeners run before the flash starts, so one that clears interactable blocks later clicks but
  // not this flash.
  clickEvent.Raise();
  Ref<SpinButton> self(this);
  Tweens::Value(gameObject(), -0.2f, 0.2f, kFlashTime)
      .SetOnUpdate([self](float v) {
        if (SpinButton* button = self.get()) button->SetGrey(FlashLevel(v));
      })
      .SetOnComplete([self] {
        if (SpinButton* button = self.get()) button->SetGrey(1.0f);
      });
}

}  // namespace ZeltoFW

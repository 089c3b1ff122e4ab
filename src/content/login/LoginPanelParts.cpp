/*
 * Holds two helpers shared by the login panels: one adds the entry tweens, switched off, the other
 * turns a screen method into a callback that does nothing once the screen is gone.
 */
#include "content/login/LoginPanels.h"

#include "platform/core/GameObject.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenScale.h"
#include "shell/login/Main_Login_Screen.h"

namespace LoginPanels {

// The two objects may differ: the message popup grows its panel only, but fades veil and panel
// together.
EntryTweens AddEntryTweens(GameObject& panel, GameObject& fading) {
  TweenScale& scale = panel.AddComponent<TweenScale>();
  scale.from = Vector3(0.86f, 0.86f, 1.0f);
  scale.to = Vector3(1.0f);
  scale.duration = 0.32f;
  scale.ease = EaseAnim::EaseOutBack;
  scale.SetEnabled(false);
  TweenAlpha& alpha = fading.AddComponent<TweenAlpha>();
  alpha.duration = 0.22f;
  alpha.ease = EaseAnim::EaseOutCubic;
  alpha.SetEnabled(false);
  return {&scale, &alpha};
}

std::function<void()> ScreenAction(Main_Login_Screen& screen, void (Main_Login_Screen::*action)()) {
  return [target = Ref<Main_Login_Screen>(screen), action] {
    if (Main_Login_Screen* live = target.get()) (live->*action)();
  };
}

}  // namespace LoginPanels

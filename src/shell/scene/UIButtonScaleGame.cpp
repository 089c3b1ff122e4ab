/*
 * Reacts to the pointer: entering and leaving change the scale, pressing and releasing only log,
 * and a click carries out the action chosen by m_ButtonType.
 */
#include "shell/scene/UIButtonScaleGame.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"

// Both hover handlers work from this stored scale, so it replaces whatever value the field held
// before.
void UIButtonScaleGame::Start() { m_LocalScale = transform().localScale(); }

void UIButtonScaleGame::OnPointerEnter(const PointerEventData& /*data*/) {
  // Multiplies the resting scale, not the current one, so repeated entries do not compound: 2.0
  // becomes 2.06 each time.
  transform().SetLocalScale(m_LocalScale * kHoverScale);
}

void UIButtonScaleGame::OnPointerExit(const PointerEventData& /*data*/) { transform().SetLocalScale(m_LocalScale); }

void UIButtonScaleGame::OnPointerDown(const PointerEventData& /*data*/) { Debug::Log("Pressed !!"); }

void UIButtonScaleGame::OnPointerUp(const PointerEventData& /*data*/) { Debug::Log("Pressed !!"); }

void UIButtonScaleGame::OnPointerClick(const PointerEventData& /*data*/) {
  Debug::Log("OnMouseUp !!");
  switch (m_ButtonType) {
    case EButtonType::QuitGame: Engine::Current()->Quit(); break;
    // The enumerator's name serves as the scene name, so the two must match.
    case EButtonType::ChangeStage: SceneManager::LoadScene(EnumName(m_SceneType)); break;
    case EButtonType::None:
    case EButtonType::Max: break;
  }
}

#include "shell/stage/FreeBonus.h"

#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

FreeBonus* FreeBonus::m_Instance = nullptr;

void FreeBonus::Awake() { ClaimSingleton<SingletonPolicy::FirstWinsKeepNewcomer>(m_Instance, this); }

void FreeBonus::OnDestroy() { ReleaseSingleton(m_Instance, this); }

void FreeBonus::SetButtonEnabled(bool enabled) {
  if (m_ButtonFree) m_ButtonFree->SetActive(enabled);
  if (m_TextRemained) m_TextRemained->gameObject().SetActive(!enabled);
}

void FreeBonus::SetButtonClickable(bool clickable) {
  if (!m_ButtonFree) return;
  if (Button* button = m_ButtonFree->GetComponent<Button>()) button->SetEnabled(clickable);
}

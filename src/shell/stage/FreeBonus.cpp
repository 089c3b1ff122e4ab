#include "shell/stage/FreeBonus.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/GameManager.h"

FreeBonus* FreeBonus::m_Instance = nullptr;

void FreeBonus::Awake() { ClaimSingleton<SingletonPolicy::FirstWinsKeepNewcomer>(m_Instance, this); }

void FreeBonus::OnDestroy() { ReleaseSingleton(m_Instance, this); }

void FreeBonus::Start() {
  // Shown only when the bonus is due. Showing it whenever no time has passed would hand out a
  // bonus on the first start, and on every start after the device clock was set back before the
  // stored start (a negative span): a free bonus on demand. Without a game manager there is no
  // bonus clock, so nothing to take.
  GameManager* manager = GameManager::Get();
  if (manager != nullptr && !manager->m_IsReceivedBonusPoint) manager->GetTimeOffset();
  SetButtonEnabled(manager != nullptr && !manager->m_IsReceivedBonusPoint &&
                   manager->m_TimeSpan > manager->m_TimeForBonus);
}

void FreeBonus::Update() {
  const GameManager* manager = GameManager::Get();
  if (manager == nullptr || manager->m_IsReceivedBonusPoint || !m_TextRemained) return;
  m_TextRemained->text = FormatTimeSpan(manager->m_TimeSpan);
}

void FreeBonus::ButtonGerFreePoints() {
  if (GameManager* manager = GameManager::Get()) manager->m_IsReceivedBonusPoint = true;
  SetButtonEnabled(false);
  onBonusTaken.Raise();
}

std::string FreeBonus::FormatTimeSpan(double seconds) {
  // A clock set back gives a negative span; its parts keep their sign ("-01 : -02 : -05").
  const auto whole = static_cast<std::int64_t>(std::trunc(seconds));
  const auto part = [](std::int64_t value) { return fmt::format("{}{:02}", value < 0 ? "-" : "", std::llabs(value)); };
  return fmt::format("{} : {} : {}", part(whole / 3600), part(whole % 3600 / 60), part(whole % 60));
}

void FreeBonus::SetButtonEnabled(bool enabled) {
  if (m_ButtonFree) m_ButtonFree->SetActive(enabled);
  if (m_TextRemained) m_TextRemained->gameObject().SetActive(!enabled);
}

void FreeBonus::SetButtonClickable(bool clickable) {
  if (!m_ButtonFree) return;
  if (Button* button = m_ButtonFree->GetComponent<Button>()) button->SetEnabled(clickable);
}

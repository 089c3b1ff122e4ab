/*
 * Tracks the current manager in a static pointer, claimed in Awake and released in OnDestroy, and
 * draws from its list.
 */
#include "slot/presentation/FXManager.h"

#include "platform/core/Singleton.h"
#include "platform/random/Random.h"

FXManager* FXManager::m_Instance = nullptr;

std::string FXManager::RandomParticle() {
  if (m_Instance == nullptr || m_Instance->m_Particles.empty()) return {};
  const auto& particles = m_Instance->m_Particles;
  // The size itself is the upper bound, so Range must exclude it.
  return particles[static_cast<std::size_t>(Random::Range(0, static_cast<int>(particles.size())))];
}

void FXManager::Awake() { ClaimSingleton<SingletonPolicy::MostRecentWins>(m_Instance, this); }

void FXManager::OnDestroy() { ReleaseSingleton(m_Instance, this); }

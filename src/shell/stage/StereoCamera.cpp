/*
 * Keeps the static instance pointer in step with the rig's creation and destruction.
 */
#include "shell/stage/StereoCamera.h"

#include "platform/core/Singleton.h"

StereoCamera* StereoCamera::m_Instance = nullptr;

void StereoCamera::Awake() { ClaimSingleton<SingletonPolicy::MostRecentWins>(m_Instance, this); }

void StereoCamera::OnDestroy() { ReleaseSingleton(m_Instance, this); }

#include "shell/stage/StereoCamera.h"

StereoCamera* StereoCamera::m_Instance = nullptr;

void StereoCamera::Awake() { m_Instance = this; }

void StereoCamera::OnDestroy() {
  if (m_Instance == this) m_Instance = nullptr;
}

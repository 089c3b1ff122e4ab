/*
 * Times a jackpot show as one routine: the clips and the camera rig first, then a row of coin
 * bursts, then the rig's closing call. Each burst passes through Launch, which writes this
 * component's settings to the emitter, and BindSettings, which reads them back. The change of fall
 * runs beside the routine as a delayed call.
 */
#include "shell/stage/JackpotCoin.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Singleton.h"
#include "platform/render/ParticleBurst.h"
#include "platform/time/Time.h"
#include "shell/stage/ClipPlayer.h"
#include "shell/stage/StereoCamera.h"

JackpotCoin* JackpotCoin::m_Instance = nullptr;

void JackpotCoin::Awake() { ClaimSingleton<SingletonPolicy::MostRecentWins>(m_Instance, this); }

void JackpotCoin::OnDestroy() { ReleaseSingleton(m_Instance, this); }

Routine JackpotCoin::StartStartupRunning() {
  // The machine runs this routine as its own, so it may outlive this component: it looks for
  // it again after every wait. Its times are counted from the start, so the frames' rounding
  // never adds up over twenty waits.
  const Ref<JackpotCoin> self = this;
  const float start = Time::time();
  if (m_GameCanvas) m_GameCanvas->Play("GameCanvasAnimation");
  if (m_Jackpot) m_Jackpot->Play("JackpotLogoAnimation");
  if (m_StereoCamera) m_StereoCamera->Play("JackpotAnimation");
  if (StereoCamera* rig = StereoCamera::Get()) rig->SetValueMax();
  if (ParticleBurst* emitter = Animations.get()) emitter->acceleration = {0.0f, kStartFall, 0.0f};
  // The twelve bursts from 1.5 to 12.5 s start before this change, the eight from 13.5 s after it.
  Invoke([this] { SetAcceleration(); }, kHeavierFallAt);
  co_await WaitSeconds(kFirstBurst);
  if (!self) co_return;

  if (m_AudioSource && !m_AudioClip.empty()) {
    m_AudioSource->clip = m_AudioClip.front();
    m_AudioSource->Play();
  }
  for (int burst = 0; burst < kBursts; ++burst) {
    Launch();
    BindSettings();
    // The wait is what is left until an absolute moment: if the first burst came at 1.52 s, the
    // wait to 2.5 s is 0.98 s.
    co_await WaitSeconds(start + kFirstBurst + kBurstInterval * static_cast<float>(burst + 1) - Time::time());
    if (!self) co_return;
  }
  // The last burst is at 20.5 s and the loop ends near 21.5 s, so about 2 s remain.
  co_await WaitSeconds(start + kFirstBurst + kBurstInterval * static_cast<float>(kBursts - 1) + kAfterLastBurst -
                       Time::time());
  if (!self) co_return;
  if (StereoCamera* rig = StereoCamera::Get()) rig->SetValueMin();
}

void JackpotCoin::ButtonJackpot() { StartRoutine(StartStartupRunning()); }

void JackpotCoin::Launch() {
  ParticleBurst* emitter = Animations.get();
  if (emitter == nullptr) return;
  emitter->templatePath = Models;
  emitter->startSpeed = _speed;
  emitter->count = kCoinsPerBurst;
  emitter->duration = _duration;
  emitter->Run();
}

// Launch never reads _objectsCount, but _speed and _duration read here shape the next burst.
void JackpotCoin::BindSettings() {
  const ParticleBurst* emitter = Animations.get();
  if (emitter == nullptr) return;
  _speed = emitter->startSpeed;
  _duration = emitter->duration;
  _objectsCount = emitter->count;
}

void JackpotCoin::SetAcceleration() {
  if (ParticleBurst* emitter = Animations.get()) emitter->acceleration = {0.0f, kHeavierFall, 0.0f};
}

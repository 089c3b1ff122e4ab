/*
 * Passes a component's requests on to the engine: enabling goes to Lifecycle, timed routines and
 * delayed calls go to the current engine's scheduler, started with this component as owner, so an
 * Engine must exist before they are called.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"
#include "platform/routine/RoutineScheduler.h"

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) { Lifecycle::SetEnabled(*this, enabled); }

// Reads live_ and not enabled_: a component whose flag is set still answers false until OnEnable
// has been delivered.
bool Component::isActiveAndEnabled() const { return live_ && IsAlive(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return Engine::Current()->routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) { Engine::Current()->routines().Stop(handle); }

void Component::StopAllRoutines() { Engine::Current()->routines().StopRoutinesOwnedBy(*this); }

InvokeHandle Component::Invoke(std::function<void()> fn, float delaySeconds) {
  return Engine::Current()->routines().Invoke(*this, std::move(fn), delaySeconds);
}

void Component::CancelInvoke(InvokeHandle& handle) { Engine::Current()->routines().CancelInvoke(handle); }

void Component::CancelAllInvokes() { Engine::Current()->routines().CancelInvokesOwnedBy(*this); }

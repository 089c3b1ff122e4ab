#pragma once

#include <functional>

#include "platform/core/Object.h"

class GameObject;
class Transform;
class Routine;
#include "platform/routine/RoutineHandle.h"

// Behaviour attached to a game object. The engine calls the hooks at fixed moments:
//   Awake      once, when the component first exists on an active object (after its scene or
//              template finished building, so configured fields are already set);
//   OnEnable   each time it becomes active and enabled;       OnDisable the reverse;
//   Start      once, before its first Update;
//   Update / FixedUpdate / LateUpdate / OnGUI   every frame (fixed step) while active and enabled;
//   OnDestroy  exactly once, when it is destroyed (only if Awake ran).
class Component : public Object {
public:
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Timed routines and delayed calls owned by this component: they end when it is disabled
  // or destroyed, or its object is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();
  InvokeHandle Invoke(std::function<void()> fn, float delaySeconds);
  void CancelInvoke(InvokeHandle& handle);
  void CancelAllInvokes();

protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

private:
  friend class GameObject;
  friend class Lifecycle;
  friend class Engine;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable delivered and not yet OnDisable
  bool destroying_ = false;
};

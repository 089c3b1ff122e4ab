/*
 * Drives component hooks from flags kept on the components: awoken_ and started_ are set once,
 * while live_ follows each enable and disable. Waking or attaching leads through Awake to Enable,
 * which queues Start with the engine; Disable undoes Enable, and destruction passes through
 * Disable before OnDestroy. Hooks can change the very state being walked, so CanRun and IsAlive
 * are asked again between steps.
 */
#include "platform/core/Lifecycle.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

bool Lifecycle::CanRun(const GameObject& object) {
  return object.IsAlive() && object.activeInHierarchy() && object.scene().isAwake() && !object.spawning_;
}

// live_ is set before the hook, so a nested call from OnEnable returns at once and each OnEnable
// pairs with one OnDisable.
void Lifecycle::Enable(Component& c) {
  if (c.live_ || !c.enabled_ || !c.IsAlive()) return;
  c.live_ = true;
  c.OnEnable();
  // OnEnable may have disabled or destroyed the component, so both are read again. CallStart
  // repeats the test, as the state can change while Start is queued.
  if (!c.started_ && c.live_ && c.IsAlive()) Engine::Current()->QueueStart(c);
}

void Lifecycle::Disable(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  // Owned work ends before the hook, so anything OnDisable itself starts is not ended here.
  Engine::Current()->EndOwnedWork(c);
  c.OnDisable();
}

void Lifecycle::WakeObject(GameObject& object) {
  // Index loop: a hook may add components to this same object.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    if (!CanRun(object)) return;
    Component& c = *object.components_[i];
    if (!c.IsAlive()) continue;
    if (!c.awoken_) {
      c.awoken_ = true;
      c.Awake();
    }
    if (CanRun(object)) Enable(c);
  }
}

void Lifecycle::Activate(GameObject& root) {
  if (!CanRun(root)) return;
  WakeObject(root);
  const auto children = root.transform().children();  // hooks may re-parent
  for (Transform* child : children) {
    if (child->IsAlive()) Activate(child->gameObject());
  }
}

void Lifecycle::Deactivate(GameObject& root) {
  for (auto& c : root.components_) {
    if (c->IsAlive()) Disable(*c);
  }
  const auto children = root.transform().children();
  for (Transform* child : children) {
    if (child->IsAlive()) Deactivate(child->gameObject());
  }
}

void Lifecycle::AfterAttach(Component& c) {
  GameObject& object = c.gameObject();
  if (!CanRun(object)) return;
  c.awoken_ = true;
  c.Awake();
  if (CanRun(object)) Enable(c);
}

void Lifecycle::SetEnabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  c.enabled_ = enabled;
  // The flag is stored even when no hook may run now; Enable reads it when the object wakes later.
  if (!c.awoken_ || !CanRun(c.gameObject())) return;
  if (enabled) {
    Enable(c);
  } else {
    Disable(c);
  }
}

void Lifecycle::CallStart(Component& c) {
  if (c.started_ || !c.live_ || !c.IsAlive()) return;
  c.started_ = true;
  c.Start();
}

void Lifecycle::DestroyNow(Component& c) {
  if (!c.IsAlive() || c.destroying_) return;
  c.destroying_ = true;
  Disable(c);
  // A component that never woke gets no OnDestroy.
  if (c.awoken_) c.OnDestroy();
  c.MarkDestroyed();
  c.gameObject().hasDeadComponents_ = true;
}

void Lifecycle::DestroyNow(GameObject& object) {
  if (!object.IsAlive()) return;
  // Children first, so a parent's OnDestroy still finds itself intact but its children gone,
  // and nothing below a destroyed object outlives it.
  const auto children = object.transform().children();
  for (Transform* child : children) DestroyNow(child->gameObject());
  // Last component first. The transform is passed over, so the other components' OnDestroy hooks
  // can still use it.
  for (size_t i = object.components_.size(); i-- > 0;) {
    Component& c = *object.components_[i];
    if (&c != &object.transform()) DestroyNow(c);
  }
  object.transform().DetachFromParent();
  object.components_.front()->MarkDestroyed();
  object.MarkDestroyed();
}

void Lifecycle::DestroyAll(Scene& scene) {
  // Loops by index because an OnDestroy hook may add objects to the scene. Only roots are picked,
  // as DestroyNow takes their children along.
  for (size_t i = 0; i < scene.objects_.size(); ++i) {
    GameObject* o = scene.objects_[i].get();
    if (o != nullptr && o->IsAlive() && o->transform().parent() == nullptr) DestroyNow(*o);
  }
}

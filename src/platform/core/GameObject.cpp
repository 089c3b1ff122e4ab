/*
 * Builds game objects and keeps their active state and layers consistent down the hierarchy. Each
 * object starts with its transform, and later components enter through Attach, which hands them to
 * Lifecycle. Activity changes first update the flags of the whole subtree and then let Lifecycle
 * react. The free functions check their arguments and pass delayed destroys to the engine's queue
 * and immediate ones to Lifecycle.
 */
#include "platform/core/GameObject.h"

#include "base/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderLayer.h"

// The transform is added directly and not through Attach, which keeps it at index 0 and out of the
// lifecycle calls. An Engine must already be current.
GameObject::GameObject(Scene& scene, std::string name) : name_(std::move(name)), scene_(&scene) {
  auto transform = std::unique_ptr<Transform>(new Transform());
  transform->gameObject_ = this;
  transform->awoken_ = true;  // a transform has no behaviour: it never needs Awake or Start
  transform->started_ = true;
  transform_ = transform.get();
  components_.push_back(std::move(transform));
  Engine::Current()->OnObjectCreated(*this);
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) {
  return Engine::Current()->creationScene().CreateGameObject(std::move(name));
}

GameObject* GameObject::Find(std::string_view path) { return Engine::Current()->Find(path); }

void GameObject::Attach(std::unique_ptr<Component> component) {
  // The owner must be set before AfterAttach, as hooks may reach for gameObject().
  component->gameObject_ = this;
  Component& c = *component;
  components_.push_back(std::move(component));
  Lifecycle::AfterAttach(c);
}

// Sets this object before its children, because each child reads its parent's result: under an
// inactive parent, a child with activeSelf_ true still ends up inactive.
void GameObject::RecomputeHierarchyActivity() {
  const Transform* parent = transform_->parent();
  activeInHierarchy_ = activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
  for (Transform* child : transform_->children()) child->gameObject().RecomputeHierarchyActivity();
}

void GameObject::OnHierarchyActivityChanged(bool wasActive) {
  RecomputeHierarchyActivity();
  // Switching an object under an inactive parent changes only activeSelf_, so no hooks run.
  if (wasActive == activeInHierarchy_) return;
  if (activeInHierarchy_) {
    Lifecycle::Activate(*this);
  } else {
    Lifecycle::Deactivate(*this);
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || !IsAlive()) return;
  const bool wasActive = activeInHierarchy_;
  activeSelf_ = active;
  OnHierarchyActivityChanged(wasActive);
}

void GameObject::SetLayer(int layer) {
  if (!SLOTS_ASSERT(layer >= 0 && layer < RenderLayer::kCount, "SetLayer was given a layer outside 0..31")) return;
  layer_ = layer;
}

void GameObject::SetLayerRecursively(int layer) {
  // Checked before the first write, so a bad layer leaves the whole tree unchanged.
  if (!SLOTS_ASSERT(layer >= 0 && layer < RenderLayer::kCount, "SetLayerRecursively was given a layer outside 0..31"))
    return;
  layer_ = layer;
  for (Transform* child : transform_->children()) child->gameObject().SetLayerRecursively(layer);
}

void Destroy(GameObject& object, float delaySeconds) {
  if (!SLOTS_ASSERT(Engine::Current() != nullptr, "Destroy was called with no Engine running")) return;
  Engine::Current()->ScheduleDestroy(object, delaySeconds);
}

void Destroy(Component& component, float delaySeconds) {
  // The object keeps a bare pointer to its transform and uses it throughout, so the transform
  // cannot go alone.
  if (!SLOTS_ASSERT(&component != &component.gameObject().transform(),
                    "a Transform cannot be destroyed; destroy its GameObject instead")) {
    return;
  }
  if (!SLOTS_ASSERT(Engine::Current() != nullptr, "Destroy was called with no Engine running")) return;
  Engine::Current()->ScheduleDestroy(component, delaySeconds);
}

void DestroyImmediate(GameObject& object) { Lifecycle::DestroyNow(object); }

void DestroyImmediate(Component& component) {
  if (!SLOTS_ASSERT(&component != &component.gameObject().transform(),
                    "a Transform cannot be destroyed; destroy its GameObject instead")) {
    return;
  }
  Lifecycle::DestroyNow(component);
}

void DontDestroyOnLoad(GameObject& object) {
  // Starts from the root because moving only a child would leave it in a different scene from its
  // parent.
  Engine::Current()->MakePersistent(object.transform().root().gameObject());
}

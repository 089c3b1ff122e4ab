#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class Scene;

// A named object in a scene: a transform, an active flag and components. Owned by its scene;
// reference it from elsewhere through Ref<GameObject>.
class GameObject final : public Object {
public:
  // Creates an object in the scene being built (inside a scene builder or template factory),
  // otherwise in the active scene.
  static GameObject& Create(std::string name = "GameObject");
  // The first active object with that name (or '/'-separated path from a root) in any loaded scene.
  static GameObject* Find(std::string_view nameOrPath);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform& transform() const { return *transform_; }
  Scene& scene() const { return *scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // The render layer (0 to 31, 0 being the default) that decides which cameras draw the
  // object's renderers; names are in RenderLayer. An object's children keep their own: a tree
  // changes layer together only through SetLayerRecursively.
  int layer() const { return layer_; }
  // A layer out of 0..31 is the caller's mistake and leaves the layer as it was.
  void SetLayer(int layer);
  void SetLayerRecursively(int layer);

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->IsAlive()) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
      }
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (c->IsAlive()) {
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
      }
    }
    return found;
  }

  // Depth-first, this object first; inactive objects only with includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children()) {
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }

  template <class T>
  T* GetComponentInParent() const {
    for (Transform* t = transform_; t != nullptr; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
  friend class Scene;
  friend class Transform;
  friend class Lifecycle;
  friend class Engine;

  GameObject(Scene& scene, std::string name);

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) found.push_back(t);
    for (Transform* child : transform_->children()) child->gameObject().CollectInChildren(found, includeInactive);
  }

  void Attach(std::unique_ptr<Component> component);
  // Called after this object's place in the hierarchy changed; wasActive is the old state.
  void OnHierarchyActivityChanged(bool wasActive);
  void RecomputeHierarchyActivity();

  std::string name_;
  Scene* scene_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool spawning_ = false;  // built by a template factory that has not returned yet
  bool hasDeadComponents_ = false;
};

// Destroys the object (with its children) or the component at the end of this frame, or after
// delaySeconds of game time. Hooks of the destroyed run then; handles read empty from then on.
void Destroy(GameObject& object, float delaySeconds = 0.0f);
void Destroy(Component& component, float delaySeconds = 0.0f);
// Destroys at once: OnDisable/OnDestroy run now and handles read empty now.
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);
// Keeps the object's root (and everything under it) alive across scene loads.
void DontDestroyOnLoad(GameObject& object);

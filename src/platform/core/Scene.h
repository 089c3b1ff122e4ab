#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

// A loaded scene: owns its game objects in creation order.
class Scene {
public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  // False while the scene's builder runs or a background load holds activation back:
  // its objects exist but receive no hooks yet.
  bool isAwake() const { return awake_; }

  GameObject& CreateGameObject(std::string name);
  std::vector<GameObject*> GetRootGameObjects() const;
  // The first active object with that name, or a path of names from a root ("Canvas/Panel").
  GameObject* Find(std::string_view nameOrPath) const;

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& o : objects_) {
      if (o && o->IsAlive() && (includeInactive || o->activeInHierarchy())) {
        if (T* t = o->GetComponent<T>()) return t;
      }
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const auto& o : objects_) {
      if (o && o->IsAlive() && (includeInactive || o->activeInHierarchy())) {
        // Straight through the components: the frame's draw lists search every object, and a
        // list per object would allocate thousands of times a frame.
        for (const auto& c : o->components()) {
          if (!c->IsAlive()) continue;
          if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
      }
    }
    return found;
  }

  // Slots may be empty (objects moved to another scene or freed); iterate with a null check.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  size_t objectCount() const { return objects_.size(); }

private:
  friend class Lifecycle;
  friend class Engine;
  friend void DontDestroyOnLoad(GameObject&);

  std::string name_;
  int buildIndex_;
  bool awake_ = true;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

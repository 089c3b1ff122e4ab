/*
 * Creates, owns and looks up a scene's objects. The destructor runs the destroy hooks through
 * Lifecycle while the slots still hold their objects.
 */
#include "platform/core/Scene.h"

#include "platform/core/Lifecycle.h"

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() { Lifecycle::DestroyAll(*this); }

GameObject& Scene::CreateGameObject(std::string name) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
  return *objects_.back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_) {
    if (o && o->IsAlive() && o->transform().parent() == nullptr) roots.push_back(o.get());
  }
  return roots;
}

// For "Canvas/Panel", each live object named Canvas is tried in slot order and its transform
// searched for Panel. An inactive match is passed over and the search goes on with the next
// Canvas.
GameObject* Scene::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& o : objects_) {
    if (!o || !o->IsAlive() || o->name() != first) continue;
    if (slash == std::string_view::npos) {
      if (o->activeInHierarchy()) return o.get();
      continue;
    }
    Transform* t = o->transform().Find(path.substr(slash + 1));
    if (t != nullptr && t->gameObject().activeInHierarchy()) return &t->gameObject();
  }
  return nullptr;
}

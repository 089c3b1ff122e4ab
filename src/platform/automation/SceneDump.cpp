/*
 * Walks the loaded scenes and turns their objects into nested JSON. DumpSceneTree starts from the
 * root objects of each scene, and DumpObject calls itself for the children, so the nesting of the
 * output follows the hierarchy. Components and children that are no longer alive are left out,
 * while inactive ones are kept and marked by their flags.
 */
#include "platform/automation/SceneDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace {

std::string TypeName(const Component& component) {
  const char* mangled = typeid(component).name();
  int status = 0;
  // The demangler allocates its result with malloc, hence the std::free deleter.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                        &std::free);
  // The returned string copies the characters before the buffer is freed. If demangling fails, the
  // raw type name is reported instead.
  return status == 0 && demangled ? demangled.get() : mangled;
}

Json Vec(const Vector3& v) { return Json::array({v.x, v.y, v.z}); }

}  // namespace

Json DumpObject(const GameObject& object) {
  Json out;
  out["name"] = object.name();
  out["active"] = object.activeSelf();
  out["activeInHierarchy"] = object.activeInHierarchy();
  const Transform& t = object.transform();
  out["localPosition"] = Vec(t.localPosition());
  out["localEulerAngles"] = Vec(t.localEulerAngles());
  out["localScale"] = Vec(t.localScale());
  Json components = Json::array();
  for (const auto& component : object.components()) {
    // The transform is skipped because its values are already written above as the local
    // placement.
    if (!component->IsAlive() || component.get() == &t) continue;
    Json c;
    c["type"] = TypeName(*component);
    c["enabled"] = component->enabled();
    // Only what the player sees: an input field reports its display form, never the typed text.
    if (const auto* text = dynamic_cast<const Text*>(component.get())) c["text"] = text->text;
    if (const auto* input = dynamic_cast<const InputField*>(component.get())) c["text"] = input->displayText();
    // The key exists only for selectable components, so a missing key differs from false.
    if (const auto* selectable = dynamic_cast<const Selectable*>(component.get())) {
      c["interactable"] = selectable->IsInteractable();
    }
    components.push_back(std::move(c));
  }
  out["components"] = std::move(components);
  Json children = Json::array();
  for (const Transform* child : t.children()) {
    if (child->IsAlive()) children.push_back(DumpObject(child->gameObject()));
  }
  out["children"] = std::move(children);
  return out;
}

Json DumpSceneTree() {
  Json scenes = Json::array();
  // A current engine must exist when this is called.
  for (const Scene* scene : Engine::Current()->loadedScenes()) {
    Json s;
    s["scene"] = scene->name();
    Json roots = Json::array();
    for (const GameObject* root : scene->GetRootGameObjects()) roots.push_back(DumpObject(*root));
    s["objects"] = std::move(roots);
    scenes.push_back(std::move(s));
  }
  return scenes;
}

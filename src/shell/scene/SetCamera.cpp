/*
 * Joins one named object's canvas to another named object's camera on waking. Both lookups share a
 * template that logs why it found nothing and returns null, and the canvas is changed only when
 * both succeed.
 */
#include "shell/scene/SetCamera.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace {

// The component of that type on the named object, or null with the reason logged.
template <class T>
T* NamedComponent(std::string_view objectName, std::string_view typeName) {
  GameObject* object = GameObject::Find(objectName);
  if (object == nullptr) {
    Debug::LogWarning("SetCamera: no scene object named \"" + std::string(objectName) + "\"");
    return nullptr;
  }
  T* component = object->GetComponent<T>();
  if (component == nullptr)
    Debug::LogWarning("SetCamera: \"" + std::string(objectName) + "\" has no " + std::string(typeName));
  return component;
}

}  // namespace

void SetCamera::Awake() {
  Canvas* canvas = NamedComponent<Canvas>(kCanvasObject, "canvas");
  Camera* camera = NamedComponent<Camera>(kCameraObject, "camera");
  // Tested after both lookups, so a scene lacking both objects logs two warnings in one run.
  if (canvas == nullptr || camera == nullptr) return;
  canvas->worldCamera = Ref<Camera>(camera);
}

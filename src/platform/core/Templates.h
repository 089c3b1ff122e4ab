#pragma once

#include <functional>
#include <string>
#include <string_view>

class GameObject;
class Scene;
class Transform;

// Builds one reusable object tree in the given scene and returns its root.
using TemplateFactory = std::function<GameObject&(Scene&)>;

// Reusable object trees by resource path ("Player/Cat", "Popups/BigWin").
class Templates {
public:
  static void Register(std::string path, TemplateFactory factory);
  static bool Has(std::string_view path);
  // Builds a fresh copy under parent (or at the root of the active scene). Hooks of the new
  // objects run after the whole tree is built. Unknown path: logged, returns nullptr.
  static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
};

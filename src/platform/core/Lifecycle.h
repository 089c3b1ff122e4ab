#pragma once

class Component;
class GameObject;
class Scene;

// Delivers the component hooks in the right order as objects are created, activated,
// deactivated and destroyed. Internal to the engine core.
class Lifecycle {
public:
  // True when the object's components may receive hooks now: alive, active in the hierarchy,
  // its scene awake and not inside an unfinished template build.
  static bool CanRun(const GameObject& object);
  // Awake (once) and OnEnable for every component of this object that is due.
  static void WakeObject(GameObject& object);
  // After an object's hierarchy activity changed: wake or put to sleep the whole subtree.
  static void Activate(GameObject& root);
  static void Deactivate(GameObject& root);
  static void AfterAttach(Component& component);
  static void SetEnabled(Component& component, bool enabled);
  static void DestroyNow(GameObject& object);
  static void DestroyNow(Component& component);
  // Destroys every object of the scene (hooks included), leaving the slots to be freed.
  static void DestroyAll(Scene& scene);
  static void CallStart(Component& component);

private:
  static void Enable(Component& component);
  static void Disable(Component& component);
};

#pragma once

#include "avatars/AnimalController.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

// The animal avatars. All behave alike; each keeps its own instance (Get).
class Cat final : public AnimalControllerOf<Cat> {};
// The lobby turns this one by dragging.
class Crocodile final : public AnimalControllerOf<Crocodile> {};
class Dog final : public AnimalControllerOf<Dog> {};
class Elephant final : public AnimalControllerOf<Elephant> {};
class Giraffe final : public AnimalControllerOf<Giraffe> {};
class Hippo final : public AnimalControllerOf<Hippo> {};
class Lion final : public AnimalControllerOf<Lion> {};
class Owl final : public AnimalControllerOf<Owl> {};
class Rat final : public AnimalControllerOf<Rat> {};
class Triceratops final : public AnimalControllerOf<Triceratops> {};
class Turtle final : public AnimalControllerOf<Turtle> {};
class Velociraptor final : public AnimalControllerOf<Velociraptor> {};
class Mosa final : public AnimalControllerOf<Mosa> {};
class Pterodactyl final : public AnimalControllerOf<Pterodactyl> {};
class TRax final : public AnimalControllerOf<TRax> {};

// The lobby's attacks land on this one. It leaves the cursor lock as it is, and can jump twice
// by itself (AutoAction).
class TRaxBabe final : public AnimalControllerOf<TRaxBabe> {
public:
  // The scene's navigation agent; no behaviour of the avatar reads it.
  Ref<Component> m_NavMeshAgent;

  // Waits 2 s, jumps if it may, waits 2 s, jumps if it may, waits 2 s.
  Routine AutoAction();

protected:
  bool ReleasesCursorLock() const override { return false; }
};

#pragma once

#include "platform/core/GameObject.h"

// Which component a class-level instance slot names when a second one is created.
enum class SingletonPolicy {
  FirstWinsDestroyNewcomer,  // the first keeps the slot; a later one destroys its own game object
  FirstWinsKeepNewcomer,     // the first keeps the slot; a later one lives on without it
  MostRecentWins,            // every new one takes the slot
};

// Call ClaimSingleton from Awake and ReleaseSingleton from OnDestroy. True when `self` holds the
// slot afterwards. A released slot stays empty until the next claim: an earlier component does
// not take it back.
template <SingletonPolicy Policy, class T>
bool ClaimSingleton(T*& slot, T* self) {
  if (Policy == SingletonPolicy::MostRecentWins || slot == nullptr || slot == self) {
    slot = self;
    return true;
  }
  if (Policy == SingletonPolicy::FirstWinsDestroyNewcomer) Destroy(self->gameObject());
  return false;
}

template <class T>
void ReleaseSingleton(T*& slot, T* self) {
  if (slot == self) slot = nullptr;
}

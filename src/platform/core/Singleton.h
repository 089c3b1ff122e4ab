#pragma once

#include "platform/core/GameObject.h"

// First-wins singleton: the first component to claim the slot owns it; a later one destroys
// its own game object. Call ClaimSingleton from Awake and ReleaseSingleton from OnDestroy.
template <class T>
bool ClaimSingleton(T*& slot, T* self) {
  if (slot != nullptr && slot != self) {
    Destroy(self->gameObject());
    return false;
  }
  slot = self;
  return true;
}

template <class T>
void ReleaseSingleton(T*& slot, T* self) {
  if (slot == self) slot = nullptr;
}

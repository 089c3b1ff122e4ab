#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Object.h"

// Weak handle to an engine object. Reads as empty once the object has been destroyed, so late
// callbacks find nothing instead of a dangling pointer.
template <class T>
class Ref {
public:
  Ref() = default;
  Ref(T* target) {  // NOLINT(google-explicit-constructor): handles convert like pointers
    if (target != nullptr) {
      life_ = target->life();
      target_ = target;
    }
  }
  Ref(T& target) : Ref(&target) {}  // NOLINT(google-explicit-constructor)
  template <class U>
  Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT(google-explicit-constructor)

  T* get() const { return life_ && life_->alive ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  std::uint64_t id() const { return get() != nullptr ? target_->GetInstanceID() : 0; }
  void reset() {
    life_.reset();
    target_ = nullptr;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
  std::shared_ptr<const ObjectLife> life_;
  T* target_ = nullptr;
};

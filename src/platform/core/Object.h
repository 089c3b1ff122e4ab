#pragma once

#include <cstdint>
#include <memory>

// Shared liveness flag of one engine object; weak handles hold it so they can tell when the
// object is gone without ever touching freed memory.
struct ObjectLife {
  bool alive = true;
};

// Base of every engine object (game objects and components). Not copyable: identity matters.
class Object {
public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint64_t GetInstanceID() const { return id_; }
  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<ObjectLife>& life() const { return life_; }

protected:
  void MarkDestroyed() { life_->alive = false; }

private:
  std::uint64_t id_;
  std::shared_ptr<ObjectLife> life_;
};

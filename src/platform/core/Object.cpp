/*
 * Numbers objects from 1, since an empty Ref reports id 0, and clears the shared liveness flag on
 * destruction.
 */
#include "platform/core/Object.h"

namespace {
std::uint64_t nextInstanceId = 1;
}

Object::Object() : id_(nextInstanceId++), life_(std::make_shared<ObjectLife>()) {}

Object::~Object() { life_->alive = false; }

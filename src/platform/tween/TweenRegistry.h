#pragma once

#include <cstdint>
#include <vector>

class TweenManager;

// The tween managers of one engine and the ids they hand out. The engine owns it, so a new
// engine starts with no managers and its first tween gets the same id as in any earlier run:
// replaying a seeded run repeats its handles too. Managers register on construction and leave
// on destruction; the newest one still alive is where Tweens::... starts its tweens.
//
// Ids are unique across the managers of one registry, so a stale handle kept by a component
// can never cancel another manager's tween. 0 stays free for the empty handle; 64 bits never
// wrap. Main thread only, like all tweens.
class TweenRegistry {
public:
  TweenRegistry() = default;
  TweenRegistry(const TweenRegistry&) = delete;
  TweenRegistry& operator=(const TweenRegistry&) = delete;

  void Add(TweenManager& manager) { managers_.push_back(&manager); }
  void Remove(const TweenManager& manager) { std::erase(managers_, &manager); }
  TweenManager* current() const { return managers_.empty() ? nullptr : managers_.back(); }
  std::uint64_t NextId() { return ++lastId_; }

private:
  std::vector<TweenManager*> managers_;  // in construction order; the last is current
  std::uint64_t lastId_ = 0;
};

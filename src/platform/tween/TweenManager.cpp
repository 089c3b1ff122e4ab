#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "base/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/tween/Easing.h"

namespace {

Vector4 FromVector3(const Vector3& v) { return {v.x, v.y, v.z, 0.0f}; }
Vector4 FromColor(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// Hands the current value to the update callback in the type it was registered for.
struct UpdateInvoker {
  const Vector4& value;
  void operator()(std::monostate) const {}
  void operator()(const std::function<void(float)>& fn) const {
    if (fn) fn(value.x);
  }
  void operator()(const std::function<void(Vector3)>& fn) const {
    if (fn) fn(Vector3{value});
  }
  void operator()(const std::function<void(Color)>& fn) const {
    if (fn) fn(Color{value.x, value.y, value.z, value.w});
  }
};

}  // namespace

namespace {

TweenRegistry* RegistryOfCurrentEngine() {
  Engine* engine = Engine::Current();
  return engine != nullptr ? &engine->tweenRegistry() : nullptr;
}

}  // namespace

// Without an engine the manager is driven by hand alone and keeps its own ids: nothing else can
// reach it.
TweenManager::TweenManager(std::size_t expectedTweens)
    : ownRegistry_(RegistryOfCurrentEngine() == nullptr ? std::make_unique<TweenRegistry>() : nullptr),
      registry_(ownRegistry_ ? ownRegistry_.get() : RegistryOfCurrentEngine()) {
  Join(expectedTweens);
}

TweenManager::TweenManager(TweenRegistry& registry, std::size_t expectedTweens) : registry_(&registry) {
  Join(expectedTweens);
}

void TweenManager::Join(std::size_t expectedTweens) {
  running_.reserve(expectedTweens);
  incoming_.reserve(expectedTweens / 4 + 1);
  registry_->Add(*this);
}

TweenManager::~TweenManager() { registry_->Remove(*this); }

TweenManager* TweenManager::Current() {
  Engine* engine = Engine::Current();
  return engine != nullptr ? engine->tweenRegistry().current() : nullptr;
}

TweenDescriptor<float> TweenManager::Value(GameObject& owner, float from, float to, float time) {
  return {this, Start(owner, Kind::Value, Vector4{from, 0, 0, 0}, Vector4{to, 0, 0, 0}, time)};
}

TweenDescriptor<Vector3> TweenManager::Value(GameObject& owner, const Vector3& from, const Vector3& to, float time) {
  return {this, Start(owner, Kind::Value, FromVector3(from), FromVector3(to), time)};
}

TweenDescriptor<Color> TweenManager::Value(GameObject& owner, const Color& from, const Color& to, float time) {
  return {this, Start(owner, Kind::Value, FromColor(from), FromColor(to), time)};
}

TweenDescriptor<Vector3> TweenManager::Move(GameObject& owner, const Vector3& to, float time) {
  return {this, Start(owner, Kind::Position, Vector4{0.0f}, FromVector3(to), time)};
}

TweenDescriptor<Vector3> TweenManager::MoveLocal(GameObject& owner, const Vector3& to, float time) {
  return {this, Start(owner, Kind::LocalPosition, Vector4{0.0f}, FromVector3(to), time)};
}

TweenDescriptor<Vector3> TweenManager::Scale(GameObject& owner, const Vector3& to, float time) {
  return {this, Start(owner, Kind::LocalScale, Vector4{0.0f}, FromVector3(to), time)};
}

TweenHandle TweenManager::Start(GameObject& owner, Kind kind, const Vector4& from, const Vector4& to, float time) {
  Record& tween = incoming_.emplace_back();
  tween.id = TweenHandle(registry_->NextId());
  tween.kind = kind;
  tween.from = from;
  tween.to = to;
  tween.time = time;
  tween.owner = Ref<GameObject>(owner);
  return tween.id;
}

void TweenManager::Update(float dt) {
  if (!SLOTS_ASSERT(!updating_, "TweenManager::Update was called from inside a tween callback")) return;
  running_.insert(running_.end(), std::make_move_iterator(incoming_.begin()), std::make_move_iterator(incoming_.end()));
  incoming_.clear();

  updating_ = true;
  // Callbacks only append to incoming_ and mark records ended, so running_ keeps its size and
  // addresses for the whole loop.
  for (Record& tween : running_) Advance(tween, dt);
  updating_ = false;

  std::erase_if(running_, [](const Record& tween) { return tween.ended; });
}

void TweenManager::Advance(Record& tween, float dt) {
  if (tween.ended) return;
  GameObject* owner = tween.owner.get();
  if (owner == nullptr) {
    tween.ended = true;
    return;
  }
  if (tween.delay > 0) {
    tween.delay -= dt;
    if (tween.delay > 0) return;
    dt = -tween.delay;  // the part of this frame left after the delay ran out
    tween.delay = 0;
  }
  if (!tween.started) {
    CaptureStartValue(tween, *owner);
    tween.started = true;
  }

  tween.elapsed += dt;
  const bool cycleEnds = !(tween.elapsed < tween.time);  // also for a time of 0 or below
  Vector4 value = tween.reversed ? tween.from : tween.to;
  if (!cycleEnds) {
    const float progress = tween.elapsed / tween.time;
    const float eased = Ease(tween.ease, tween.reversed ? 1.0f - progress : progress);
    value = tween.from + (tween.to - tween.from) * eased;
  }
  Apply(tween, *owner, value);
  if (!cycleEnds || tween.ended) return;
  if (!tween.owner) {  // destroyed by its own update callback
    tween.ended = true;
    return;
  }

  const bool lastCycle = tween.cyclesLeft != kTweenEndless && --tween.cyclesLeft <= 0;
  if (lastCycle) {
    End(tween, true);
    return;
  }
  // The overshoot carries into the next cycle, so a long-running cyclic tween keeps its beat.
  tween.elapsed = tween.time > 0 ? tween.elapsed - tween.time : 0.0f;
  if (tween.pingPong) tween.reversed = !tween.reversed;
  auto onComplete = std::exchange(tween.onComplete, nullptr);
  if (onComplete) onComplete();
  // Keep the callback for the next cycle unless it replaced itself while running.
  if (!tween.onComplete) tween.onComplete = std::move(onComplete);
}

void TweenManager::CaptureStartValue(Record& tween, const GameObject& owner) const {
  const Transform& transform = owner.transform();
  switch (tween.kind) {
    case Kind::Value: return;
    case Kind::Position: tween.from = FromVector3(transform.position()); return;
    case Kind::LocalPosition: tween.from = FromVector3(transform.localPosition()); return;
    case Kind::LocalScale: tween.from = FromVector3(transform.localScale()); return;
  }
}

void TweenManager::Apply(Record& tween, GameObject& owner, const Vector4& value) {
  const Vector3 vector{value.x, value.y, value.z};
  switch (tween.kind) {
    case Kind::Value: break;
    case Kind::Position: owner.transform().SetPosition(vector); break;
    case Kind::LocalPosition: owner.transform().SetLocalPosition(vector); break;
    case Kind::LocalScale: owner.transform().SetLocalScale(vector); break;
  }
  runningUpdate_ = &tween;
  std::visit(UpdateInvoker{value}, tween.onUpdate);
  runningUpdate_ = nullptr;
  if (replacementUpdate_) {
    tween.onUpdate = std::move(*replacementUpdate_);
    replacementUpdate_.reset();
  }
}

void TweenManager::ReplaceOnUpdate(Record& tween, UpdateCallback onUpdate) {
  // Assigning now would destroy the callback while it executes.
  if (&tween == runningUpdate_) {
    replacementUpdate_ = std::move(onUpdate);
  } else {
    tween.onUpdate = std::move(onUpdate);
  }
}

void TweenManager::End(Record& tween, bool callOnComplete) {
  // The update callback stays until Update drops the record: it may be the one executing.
  tween.ended = true;
  auto onComplete = std::exchange(tween.onComplete, nullptr);
  if (callOnComplete && onComplete) onComplete();
}

void TweenManager::Cancel(TweenHandle id, bool callOnComplete) {
  if (Record* tween = Find(id)) End(*tween, callOnComplete);
}

void TweenManager::Cancel(GameObject& owner, bool callOnComplete) {
  // Indexed loops with the sizes fixed up front: a completion run here may start tweens (they
  // land in incoming_ and survive this cancel) and incoming_ may reallocate meanwhile.
  const std::size_t runningCount = running_.size();
  const std::size_t incomingCount = incoming_.size();
  for (std::size_t i = 0; i < runningCount; ++i) {
    Record& tween = running_[i];
    if (!tween.ended && tween.owner.get() == &owner) End(tween, callOnComplete);
  }
  for (std::size_t i = 0; i < incomingCount; ++i) {
    Record& tween = incoming_[i];
    if (!tween.ended && tween.owner.get() == &owner) End(tween, callOnComplete);
  }
}

bool TweenManager::IsTweening(TweenHandle id) const { return Find(id) != nullptr; }

bool TweenManager::IsTweening(const GameObject& owner) const {
  const auto live = [&](const Record& tween) { return !tween.ended && tween.owner.get() == &owner; };
  return std::any_of(running_.begin(), running_.end(), live) || std::any_of(incoming_.begin(), incoming_.end(), live);
}

std::size_t TweenManager::runningCount() const {
  const auto live = [](const Record& tween) { return !tween.ended && tween.owner; };
  return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), live) +
                                  std::count_if(incoming_.begin(), incoming_.end(), live));
}

const TweenManager::Record* TweenManager::Find(TweenHandle id) const {
  if (!id) return nullptr;
  // Newest first: descriptors look up the tween they have just created.
  for (const auto* list : {&incoming_, &running_}) {
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
      if (it->id == id) return it->ended || !it->owner ? nullptr : &*it;
    }
  }
  return nullptr;
}

TweenManager::Record* TweenManager::Find(TweenHandle id) { return const_cast<Record*>(std::as_const(*this).Find(id)); }

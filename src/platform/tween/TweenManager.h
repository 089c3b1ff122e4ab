#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/EaseAnim.h"
#include "platform/tween/TweenDescriptor.h"
#include "platform/tween/TweenRegistry.h"

// Runs every tween of one engine. The engine owns one and calls Update once per frame, after
// the timed routines. Every manager joins the tween registry of the engine current when it is
// made (and must not outlive that engine); the newest one still alive there is Current(), which
// is where Tweens::... starts its tweens. The registry is the engine's and not the process's so
// that a new engine starts fresh: no manager left over from an earlier one, ids from 1 again.
//
// Each tween belongs to a game object: when the object is destroyed the tween ends silently,
// calling nothing. Callbacks may start and cancel tweens freely: a tween started inside a
// callback first advances on the next update, a cancelled one stops at once, and neither ever
// disturbs the tween whose callback is running.
class TweenManager {
public:
  explicit TweenManager(std::size_t expectedTweens = 1024);
  explicit TweenManager(TweenRegistry& registry, std::size_t expectedTweens = 1024);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The current engine's newest manager, or null without an engine.
  static TweenManager* Current();

  // Advances every running tween by dt seconds of game time.
  void Update(float dt);

  TweenDescriptor<float> Value(GameObject& owner, float from, float to, float time);
  TweenDescriptor<Vector3> Value(GameObject& owner, const Vector3& from, const Vector3& to, float time);
  TweenDescriptor<Color> Value(GameObject& owner, const Color& from, const Color& to, float time);
  // World position, local position and local scale of the owner, from their values when the
  // tween starts (after its delay) to `to`; the update callback receives the value applied.
  TweenDescriptor<Vector3> Move(GameObject& owner, const Vector3& to, float time);
  TweenDescriptor<Vector3> MoveLocal(GameObject& owner, const Vector3& to, float time);
  TweenDescriptor<Vector3> Scale(GameObject& owner, const Vector3& to, float time);

  // Ends the tween (or every tween of the object); its completion runs once more only when
  // asked. Unknown or ended tweens are ignored.
  void Cancel(TweenHandle id, bool callOnComplete = false);
  void Cancel(GameObject& owner, bool callOnComplete = false);
  bool IsTweening(TweenHandle id) const;
  bool IsTweening(const GameObject& owner) const;
  std::size_t runningCount() const;

private:
  template <class T>
  friend class TweenDescriptor;

  enum class Kind { Value, Position, LocalPosition, LocalScale };
  using UpdateCallback = std::variant<std::monostate, std::function<void(float)>, std::function<void(Vector3)>,
                                      std::function<void(Color)>>;

  // Every value type travels as four floats: float in x, Vector3 in xyz, Color in rgba.
  struct Record {
    TweenHandle id;
    bool ended = false;
    bool started = false;  // the delay is over and a move or scale took its start value
    bool pingPong = false;
    bool reversed = false;  // running from `to` back to `from`
    Kind kind = Kind::Value;
    EaseAnim ease = EaseAnim::EaseLinear;
    int cyclesLeft = 1;  // including the running one; kTweenEndless for ever
    float time = 0;
    float delay = 0;
    float elapsed = 0;
    Vector4 from{0.0f};
    Vector4 to{0.0f};
    Ref<GameObject> owner;
    UpdateCallback onUpdate;
    std::function<void()> onComplete;
  };

  void Join(std::size_t expectedTweens);
  TweenHandle Start(GameObject& owner, Kind kind, const Vector4& from, const Vector4& to, float time);
  Record* Find(TweenHandle id);
  const Record* Find(TweenHandle id) const;
  void Advance(Record& tween, float dt);
  void Apply(Record& tween, GameObject& owner, const Vector4& value);
  void CaptureStartValue(Record& tween, const GameObject& owner) const;
  void ReplaceOnUpdate(Record& tween, UpdateCallback onUpdate);
  // Marks the tween ended and, when asked, runs its completion; touches nothing afterwards.
  static void End(Record& tween, bool callOnComplete);

  // Tweens advanced by Update, in creation order. Only Update adds or removes entries, and never
  // while a callback runs, so a record stays in place for as long as its callbacks execute.
  std::unique_ptr<TweenRegistry> ownRegistry_;  // only for a manager made without an engine
  TweenRegistry* registry_;
  std::vector<Record> running_;
  // Tweens created since the last update; they join running_ when the next update begins.
  std::vector<Record> incoming_;
  bool updating_ = false;
  // The tween whose update callback is executing, and a callback it set for itself meanwhile.
  Record* runningUpdate_ = nullptr;
  std::optional<UpdateCallback> replacementUpdate_;
};

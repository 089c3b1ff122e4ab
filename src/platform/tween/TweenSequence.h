#pragma once

#include <functional>
#include <memory>

// Steps run one after another. Each step receives the callback that starts the next one, so a
// step can end when its tweens end; a step that never calls it holds the sequence there.
//
// The handle and every callback handed to a step share the sequence's state, so a started
// sequence keeps running after the handle that built it is gone. Copies share one sequence.
class TweenSequence {
public:
  using Next = std::function<void()>;
  using Step = std::function<void(Next next)>;

  TweenSequence();

  // Steps may be added until the sequence finishes, also while it runs.
  TweenSequence& Add(Step step);
  // Runs the first step (the completion at once when there are none). A sequence runs once:
  // starting it again, or after Break, does nothing.
  void Start(std::function<void()> onComplete = {});
  // No further step and not the completion run, also when the running step's callback fires
  // later. The steps not yet run are released.
  void Break();

  bool IsRunning() const;  // started, neither finished nor broken
  bool IsFinished() const;
  bool IsBroken() const;

private:
  struct State;
  static void RunStep(const std::shared_ptr<State>& state, std::size_t index);

  std::shared_ptr<State> state_;
};

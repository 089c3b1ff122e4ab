#include "platform/tween/TweenSequence.h"

#include <utility>
#include <vector>

struct TweenSequence::State {
  std::vector<Step> steps;
  std::function<void()> onComplete;
  std::size_t current = 0;  // the step whose callback may advance the sequence
  bool started = false;
  bool finished = false;
  bool broken = false;
};

TweenSequence::TweenSequence() : state_(std::make_shared<State>()) {}

TweenSequence& TweenSequence::Add(Step step) {
  if (!state_->finished && !state_->broken) state_->steps.push_back(std::move(step));
  return *this;
}

void TweenSequence::Start(std::function<void()> onComplete) {
  if (state_->started || state_->broken) return;
  state_->started = true;
  state_->onComplete = std::move(onComplete);
  RunStep(state_, 0);
}

void TweenSequence::Break() {
  state_->broken = true;
  // The running step was moved out before it was called, so clearing here never destroys a
  // function that is executing.
  state_->steps.clear();
  state_->onComplete = nullptr;
}

bool TweenSequence::IsRunning() const { return state_->started && !state_->finished && !state_->broken; }

bool TweenSequence::IsFinished() const { return state_->finished; }

bool TweenSequence::IsBroken() const { return state_->broken; }

void TweenSequence::RunStep(const std::shared_ptr<State>& state, std::size_t index) {
  if (state->broken) return;
  if (index >= state->steps.size()) {
    state->finished = true;
    auto onComplete = std::exchange(state->onComplete, nullptr);
    if (onComplete) onComplete();
    return;
  }
  state->current = index;
  // Moved out so the step outlives anything it does to the sequence (Break, Add) and so its
  // captures are released once it has run.
  Step step = std::move(state->steps[index]);
  // Only the first call of this step's callback advances; later or stale calls do nothing.
  step([state, index] {
    // A local owner, because whoever holds this callback may drop it while the next step runs.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::shared_ptr<State> keep = state;
    if (!keep->broken && !keep->finished && keep->current == index) RunStep(keep, index + 1);
  });
}

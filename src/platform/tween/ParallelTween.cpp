/*
 * Runs a group by counting down the members that have not yet reported. Start() gives each member
 * a callback that shares the State, and the one that brings the count to zero calls Finish().
 */
#include "platform/tween/ParallelTween.h"

#include <utility>
#include <vector>

struct ParallelTween::State {
  std::vector<Member> members;
  std::vector<bool> reported;
  std::size_t remaining = 0;
  std::function<void()> onComplete;
  bool started = false;
  bool finished = false;
};

ParallelTween::ParallelTween() : state_(std::make_shared<State>()) {}

ParallelTween& ParallelTween::Add(Member member) {
  if (!state_->started) state_->members.push_back(std::move(member));
  return *this;
}

void ParallelTween::Start(std::function<void()> onComplete) {
  if (state_->started) return;
  state_->started = true;
  state_->onComplete = std::move(onComplete);
  // Moved out so that the members outlive anything they do while being started.
  auto members = std::move(state_->members);
  // The full count is set before any member runs, since a member may report while being started:
  // with three members, an immediate report leaves 2, not 0.
  state_->remaining = members.size();
  state_->reported.assign(members.size(), false);
  if (members.empty()) {
    Finish(*state_);
    return;
  }
  for (std::size_t i = 0; i < members.size(); ++i) {
    members[i]([state = state_, i] {
      // Without this check, one of two members reporting twice would finish the group.
      if (state->reported[i]) return;
      state->reported[i] = true;
      if (--state->remaining == 0) Finish(*state);
    });
  }
}

bool ParallelTween::IsRunning() const { return state_->started && !state_->finished; }

bool ParallelTween::IsFinished() const { return state_->finished; }

void ParallelTween::Finish(State& state) {
  state.finished = true;
  // Taking the callback out of the state releases its captures after the call, even if they hold
  // this group.
  auto onComplete = std::exchange(state.onComplete, nullptr);
  if (onComplete) onComplete();
}

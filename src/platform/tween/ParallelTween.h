#pragma once

#include <functional>
#include <memory>

// Members started together; the group reports once, when every member has called its "done"
// callback (at once when the group is empty). Each member's callback counts once however often
// it is called. Like TweenSequence, the state is shared with the callbacks, so a started group
// outlives its handle.
class ParallelTween {
public:
  using Done = std::function<void()>;
  using Member = std::function<void(Done done)>;

  ParallelTween();

  // Members are added before Start; a member added later is not run.
  ParallelTween& Add(Member member);
  // Starts every member in the order added. A group runs once: starting it again does nothing.
  void Start(std::function<void()> onComplete = {});

  bool IsRunning() const;  // started and not finished
  bool IsFinished() const;

private:
  struct State;
  static void Finish(State& state);

  std::shared_ptr<State> state_;
};

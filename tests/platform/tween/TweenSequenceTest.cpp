/*
 * Checks how a sequence hands control from one step to the next. A step receives a "next"
 * callback, and the sequence moves on when that callback is called, be it at once or much later.
 * The tests mostly park these callbacks and fire them by hand, so no tween or clock is involved
 * and the order of starts can be read from a log of letters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/TweenSequence.h"

namespace {

// Steps that record their start and park their "next" callback, to be fired by the test.
struct ParkedSteps {
  // In the order the steps started: pending[0] belongs to the first step that ran, and pending[1]
  // exists only after the second has started.
  std::vector<TweenSequence::Next> pending;
  std::string log;

  TweenSequence::Step Step(char name) {
    // The step captures this object by pointer, so it must stay in place for as long as the
    // sequence may still run its steps.
    return [this, name](TweenSequence::Next next) {
      log += name;
      pending.push_back(std::move(next));
    };
  }
};

TEST(TweenSequence, RunsEachStepOnlyAfterThePreviousCallsNext) {
  ParkedSteps steps;
  TweenSequence sequence;
  sequence.Add(steps.Step('a')).Add(steps.Step('b'));
  bool completed = false;
  sequence.Start([&] { completed = true; });

  EXPECT_EQ(steps.log, "a");
  EXPECT_TRUE(sequence.IsRunning());
  steps.pending[0]();
  EXPECT_EQ(steps.log, "ab");
  EXPECT_FALSE(completed);
  steps.pending[1]();
  EXPECT_TRUE(completed);
  EXPECT_TRUE(sequence.IsFinished());
  EXPECT_FALSE(sequence.IsRunning());
}

TEST(TweenSequence, EmptySequenceCompletesOnStart) {
  TweenSequence sequence;
  int completions = 0;
  sequence.Start([&] { ++completions; });
  EXPECT_EQ(completions, 1);
  sequence.Start([&] { ++completions; });  // a sequence runs once
  EXPECT_EQ(completions, 1);
}

TEST(TweenSequence, StepsCallingNextAtOnceRunThrough) {
  std::string log;
  TweenSequence sequence;
  for (char c : std::string("xyz")) {
    sequence.Add([&log, c](TweenSequence::Next next) {
      log += c;
      next();
    });
  }
  sequence.Start([&] { log += '!'; });
  EXPECT_EQ(log, "xyz!");
}

TEST(TweenSequence, RepeatedOrStaleNextAdvancesOnce) {
  ParkedSteps steps;
  TweenSequence sequence;
  sequence.Add(steps.Step('a')).Add(steps.Step('b')).Add(steps.Step('c'));
  sequence.Start();
  steps.pending[0]();
  // The same callback again, now stale because step 'b' is running. If it counted, 'c' would start
  // and the log would read "abc".
  steps.pending[0]();
  EXPECT_EQ(steps.log, "ab");
}

TEST(TweenSequence, BrokenSequenceRunsNoFurtherStepNorCompletion) {
  ParkedSteps steps;
  TweenSequence sequence;
  sequence.Add(steps.Step('a')).Add(steps.Step('b'));
  bool completed = false;
  sequence.Start([&] { completed = true; });
  sequence.Break();
  steps.pending[0]();  // the running step's tween ends after the break
  EXPECT_EQ(steps.log, "a");
  EXPECT_FALSE(completed);
  EXPECT_TRUE(sequence.IsBroken());
  EXPECT_FALSE(sequence.IsRunning());
}

TEST(TweenSequence, BreakFromInsideAStepStopsIt) {
  std::string log;
  TweenSequence sequence;
  sequence.Add([&](TweenSequence::Next next) {
    log += 'a';
    sequence.Break();
    // Called after the break while the step is still on the stack; it must find the sequence
    // broken and leave 'b' unstarted.
    next();
  });
  sequence.Add([&](TweenSequence::Next) { log += 'b'; });
  sequence.Start();
  EXPECT_EQ(log, "a");
}

TEST(TweenSequence, BreakBeforeStartPreventsIt) {
  ParkedSteps steps;
  TweenSequence sequence;
  sequence.Add(steps.Step('a'));
  sequence.Break();
  sequence.Start();
  EXPECT_EQ(steps.log, "");
}

TEST(TweenSequence, KeepsRunningAfterItsHandleIsGone) {
  ParkedSteps steps;
  bool completed = false;
  {
    TweenSequence sequence;
    sequence.Add(steps.Step('a')).Add(steps.Step('b'));
    sequence.Start([&] { completed = true; });
  }
  // The sequence object is already destroyed. Its steps and completion must therefore live in
  // state that outlasts it, which the parked callbacks can still reach.
  steps.pending[0]();
  steps.pending[1]();
  EXPECT_EQ(steps.log, "ab");
  EXPECT_TRUE(completed);
}

TEST(TweenSequence, StepAddedWhileRunningRunsInTurn) {
  ParkedSteps steps;
  TweenSequence sequence;
  sequence.Add(steps.Step('a'));
  sequence.Start();
  // Step 'a' is still waiting for its callback, so the sequence has not finished and the new step
  // is picked up when that callback fires.
  sequence.Add(steps.Step('b'));
  steps.pending[0]();
  EXPECT_EQ(steps.log, "ab");
}

}  // namespace

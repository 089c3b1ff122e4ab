/*
 * Tests delayed calls on a scheduler that the fixture advances frame by frame. Each call belongs
 * to an owner and fires in the first frame that reaches its due time, unless it is cancelled by
 * handle, cancelled with its owner, or dropped because the owner is gone. Most tests count firings
 * through captured locals, so those locals must outlive the frames that are run.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/routine/RoutineFixture.h"

namespace routine_test {
namespace {

using DelayedCalls = RoutineFixture;

TEST_F(DelayedCalls, FireInTheFirstFrameWhoseGameTimeReachedTheirDueTime) {
  std::vector<int> firedAt;
  // Queued latest first, so the result shows sorting by due time. At 60 frames a second, 0.5 s is
  // frame 30, 0.2 s is frame 12, and no delay means the first frame.
  scheduler.Invoke(
      owner, [&] { firedAt.push_back(Time::frameCount()); }, 0.5f);
  scheduler.Invoke(
      owner, [&] { firedAt.push_back(Time::frameCount()); }, 0.2f);
  scheduler.Invoke(
      owner, [&] { firedAt.push_back(Time::frameCount()); }, 0);
  Frames(40);
  EXPECT_EQ(firedAt, (std::vector<int>{1, 12, 30}));
}

TEST_F(DelayedCalls, ACallQueuedWhileCallsFireWaitsForTheNextStage) {
  std::vector<int> firedAt;
  scheduler.Invoke(
      owner,
      [&] {
        firedAt.push_back(Time::frameCount());
        // If this ran in the same stage, a call that keeps queuing itself without delay would
        // never let the frame end.
        scheduler.Invoke(
            owner, [&] { firedAt.push_back(Time::frameCount()); }, 0);
      },
      0);
  Frames(3);
  EXPECT_EQ(firedAt, (std::vector<int>{1, 2}));
}

TEST_F(DelayedCalls, CancelledCallsNeverFire) {
  int fired = 0;
  InvokeHandle cancelled = scheduler.Invoke(
      owner, [&] { ++fired; }, 0.1f);
  InvokeHandle ofOwner = scheduler.Invoke(
      owner, [&] { ++fired; }, 0.1f);
  // Adds 10 instead of 1, so a total of exactly 10 shows that this call fired once and the
  // cancelled ones did not.
  InvokeHandle ofOther = scheduler.Invoke(
      other, [&] { fired += 10; }, 0.1f);
  scheduler.CancelInvoke(cancelled);
  // Cancelling also clears the handle passed in.
  EXPECT_FALSE(cancelled);
  scheduler.CancelInvokesOwnedBy(owner);
  EXPECT_FALSE(scheduler.IsInvokePending(ofOwner));
  EXPECT_TRUE(scheduler.IsInvokePending(ofOther));
  Frames(10);
  EXPECT_EQ(fired, 10);
  EXPECT_FALSE(scheduler.IsInvokePending(ofOther));
}

TEST_F(DelayedCalls, ACallMayCancelAnotherDueInTheSameStage) {
  int fired = 0;
  // Declared first because the call below captures it by reference and reads it when it fires,
  // after it has been assigned.
  InvokeHandle second;
  scheduler.Invoke(
      owner, [&] { scheduler.CancelInvoke(second); }, 0);
  second = scheduler.Invoke(
      owner, [&] { ++fired; }, 0);
  // Both calls are due together, so the test relies on them firing in the order they were queued.
  Frames(2);
  EXPECT_EQ(fired, 0);
}

TEST_F(DelayedCalls, ACallOfADestroyedOwnerIsDropped) {
  int fired = 0;
  Owner& doomed = GameObject::Create("doomed").AddComponent<Owner>();
  InvokeHandle handle = scheduler.Invoke(
      doomed, [&] { ++fired; }, 0.1f);
  DestroyImmediate(doomed);
  Frames(10);
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(scheduler.IsInvokePending(handle));
}

TEST_F(DelayedCalls, AThrowingCallIsLoggedAndTheOthersStillFire) {
  int fired = 0;
  scheduler.Invoke(
      owner, [] { throw std::runtime_error("sound device lost"); }, 0);
  scheduler.Invoke(
      owner, [&] { ++fired; }, 0);
  // The exception must not leave the scheduler: the second call still fires in this same frame.
  Frame();
  EXPECT_EQ(fired, 1);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "Delayed call of 'owner' ended by an exception: sound device lost");
}

TEST_F(DelayedCalls, StopAllOwnedByEndsRoutinesAndCallsOfThatOwnerOnly) {
  int fired = 0;
  // The counter is a parameter because a coroutine copies its parameters into its frame, whereas
  // captures would stay in the lambda object.
  auto waits = [](int* count) -> Routine {
    co_await NextFrame();
    ++*count;
  };
  scheduler.Invoke(
      owner, [&] { ++fired; }, 0);
  scheduler.Invoke(
      other, [&] { ++fired; }, 0);
  RoutineHandle mine = scheduler.Start(owner, waits(&fired));
  RoutineHandle theirs = scheduler.Start(other, waits(&fired));
  scheduler.StopAllOwnedBy(owner);
  EXPECT_FALSE(scheduler.IsRunning(mine));
  EXPECT_TRUE(scheduler.IsRunning(theirs));
  Frame();
  // One from the other owner's call and one from its routine; with the stopped owner's work it
  // would be 4.
  EXPECT_EQ(fired, 2);
}

}  // namespace
}  // namespace routine_test

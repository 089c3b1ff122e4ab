/*
 * Checks how routines combine: one awaiting another as a part, one waiting for another through its
 * handle, and what an exception does to each. Routines write to the fixture's journal through
 * Note, which adds the frame number, and Frame adds a render entry between the routine stage and
 * the end-of-frame stage. Comparing the whole journal thus checks order, frame and stage at once.
 * Start runs a routine up to its first wait, so entries at frame 0 come from before the first
 * Frame call.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/routine/RoutineFixture.h"

namespace routine_test {
namespace {

using RoutineComposition = RoutineFixture;

Routine Part(std::vector<std::string>* journal, int frames) {
  Note(journal, "part starts");
  co_await WaitFrames(frames);
  Note(journal, "part ends");
}
Routine Whole(std::vector<std::string>* journal) {
  // When the part ends at frame 2, control comes back here in the same stage, without a frame in
  // between.
  co_await Part(journal, 2);
  Note(journal, "whole goes on");
  // Zero frames do not suspend, so this part starts and ends within frame 2 as well.
  co_await Part(journal, 0);
  Note(journal, "whole ends");
}

TEST_F(RoutineComposition, AnAwaitedRoutineRunsAsAPartAndTheWholeGoesOnRightAfterIt) {
  scheduler.Start(owner, Whole(&journal));
  Frames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"part starts@0", "render@1", "part ends@2", "whole goes on@2",
                                               "part starts@2", "part ends@2", "whole ends@2", "render@2"}))
      << ::testing::PrintToString(journal);
  EXPECT_EQ(scheduler.runningCount(), 0u);
}

Routine FailingPart() {
  co_await NextFrame();
  throw std::runtime_error("no reel data");
}
Routine CatchesItsPart(std::vector<std::string>* journal) {
  try {
    // The part's exception comes out of this co_await, so an ordinary catch handles it and the
    // routine can go on waiting.
    co_await FailingPart();
  } catch (const std::runtime_error& e) {
    Note(journal, e.what());
  }
  co_await NextFrame();
  Note(journal, "recovered");
}
Routine LetsItsPartFail(std::vector<std::string>* journal) {
  co_await FailingPart();
  Note(journal, "never");
}

TEST_F(RoutineComposition, AnExceptionOfAPartReachesTheAwaitingRoutine) {
  scheduler.Start(owner, CatchesItsPart(&journal));
  scheduler.Start(other, LetsItsPartFail(&journal));
  Frames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"no reel data@1", "render@1", "recovered@2", "render@2"}))
      << ::testing::PrintToString(journal);
  // The caught exception is not logged; the one problem comes from the routine that let it escape.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "Routine of 'other' ended by an exception: no reel data");
}

Routine Request(std::vector<std::string>* journal, int frames) {
  co_await WaitFrames(frames);
  Note(journal, "request done");
}
Routine SendsAndWaits(std::vector<std::string>* journal, RoutineScheduler* scheduler, Component* sender) {
  co_await WaitRoutine(scheduler->Start(*sender, Request(journal, 2)));
  Note(journal, "answer handled");
}

TEST_F(RoutineComposition, AWaitingRoutineResumesInTheStageTheOtherEnds) {
  scheduler.Start(owner, SendsAndWaits(&journal, &scheduler, &other));
  Frames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"render@1", "request done@2", "answer handled@2", "render@2"}))
      << ::testing::PrintToString(journal);
}

Routine WaitsFor(std::vector<std::string>* journal, RoutineHandle awaited) {
  co_await WaitRoutine(awaited);
  Note(journal, "resumed");
}

TEST_F(RoutineComposition, AWaitingRoutineResumesWhenTheOtherIsStopped) {
  struct Stopping {
    const char* name;
    void (*stop)(RoutineScheduler&, RoutineHandle&, Owner&);
  };
  const Stopping ways[] = {
      {"stopped", [](RoutineScheduler& s, RoutineHandle& h, Owner&) { s.Stop(h); }},
      {"owner destroyed", [](RoutineScheduler&, RoutineHandle&, Owner& o) { DestroyImmediate(o); }},
  };
  for (const Stopping& way : ways) {
    SCOPED_TRACE(way.name);
    journal.clear();
    Owner& sender = GameObject::Create(way.name).AddComponent<Owner>();
    RoutineHandle request = scheduler.Start(sender, Request(&journal, 100));
    scheduler.Start(owner, WaitsFor(&journal, request));
    Frame();
    way.stop(scheduler, request, sender);
    Frame();
    // The clock runs on across both passes, so frames are counted back from the present one: the
    // stop falls after the first render, and the waiting routine resumes in the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"render@" + std::to_string(Time::frameCount() - 1),
                                                 "resumed@" + std::to_string(Time::frameCount()),
                                                 "render@" + std::to_string(Time::frameCount())}))
        << ::testing::PrintToString(journal);
  }
}

TEST_F(RoutineComposition, WaitingForAnEndedOrEmptyHandleGoesStraightOn) {
  RoutineHandle ended = scheduler.Start(other, Request(&journal, 0));
  ASSERT_FALSE(scheduler.IsRunning(ended));
  scheduler.Start(owner, WaitsFor(&journal, ended));
  scheduler.Start(owner, WaitsFor(&journal, RoutineHandle()));
  EXPECT_EQ(journal, (std::vector<std::string>{"request done@0", "resumed@0", "resumed@0"}));
}

Routine ThrowsAtOnce() {
  throw std::logic_error("bad machine file");
  // Never reached, but without a coroutine keyword in its body this would be a plain function that
  // throws at the call, before Start has a routine.
  co_return;
}
Routine ConditionThrows() {
  co_await WaitUntil([] {
    // The poll made during Start, at frame 0, gives false and the one in frame 1 throws. That is
    // why this problem is logged last, after that of the empty condition started later.
    if (Time::frameCount() > 0) throw std::runtime_error("popup layer gone");
    return false;
  });
}
Routine EmptyCondition() { co_await WaitUntil(nullptr); }

TEST_F(RoutineComposition, AFailingRoutineIsLoggedAndEndedWhileTheOthersRunOn) {
  int resumed = 0;
  // The counter is a parameter because parameters are copied into the coroutine's frame, while
  // captures would stay in the lambda object.
  auto counts = [](int* count) -> Routine {
    for (;;) {
      co_await NextFrame();
      ++*count;
    }
  };
  scheduler.Start(owner, ThrowsAtOnce());
  scheduler.Start(owner, ConditionThrows());
  scheduler.Start(owner, EmptyCondition());
  scheduler.Start(owner, counts(&resumed));
  Frames(3);
  EXPECT_EQ(resumed, 3);
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0], "Routine of 'owner' ended by an exception: bad machine file");
  EXPECT_NE(problems[1].find("WaitUntil and WaitWhile need a condition"), std::string::npos) << problems[1];
  EXPECT_EQ(problems[2], "Routine of 'owner' ended by an exception: popup layer gone");
  EXPECT_EQ(scheduler.runningCount(), 1u);
}

}  // namespace
}  // namespace routine_test

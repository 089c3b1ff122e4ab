/*
 * Checks when a routine's coroutine frame is destroyed and when its code stops running, whichever
 * way the routine ends. A Sentinel local counts the destruction of its frame, and Life carries
 * that count and others back to the test. The parameterized suite starts a routine, runs one
 * frame, ends it and runs three more; the other tests follow stops, nested starts, paused owners
 * and refused owners through the journal or counters. What a routine points to must outlive its
 * frame, since a Sentinel writes as the frame goes.
 */
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/routine/RoutineFixture.h"

namespace routine_test {
namespace {

struct Life {
  RoutineScheduler* scheduler = nullptr;
  Component* owner = nullptr;
  // Set once Start has returned, so a routine can use it only after its first wait.
  RoutineHandle self;
  int destroyed = 0;  // Sentinel count of the routine's frame
  int ranOn = 0;      // code the routine runs after the point where it ends
  int ranToStop = 0;  // code a self-stopping routine still runs before its next wait
};

Routine Finishes(Life* life) {
  Sentinel sentinel{&life->destroyed};
  co_await NextFrame();
}
Routine WaitsLong(Life* life) {
  Sentinel sentinel{&life->destroyed};
  // Ten seconds are 600 frames of 1/60 s, far more than the tests run, so the routine is still
  // waiting when it is ended from outside.
  co_await WaitSeconds(10);
  ++life->ranOn;
}
Routine StopsItself(Life* life) {
  Sentinel sentinel{&life->destroyed};
  co_await NextFrame();
  // The stop does not cut off the running body: the next line still counts, and the routine ends
  // at the wait after it.
  life->scheduler->Stop(life->self);
  ++life->ranToStop;
  co_await NextFrame();
  ++life->ranOn;
}
Routine StopsAllOfItsOwner(Life* life) {
  Sentinel sentinel{&life->destroyed};
  co_await NextFrame();
  life->scheduler->StopAllOwnedBy(*life->owner);
  ++life->ranToStop;
  co_await NextFrame();
  ++life->ranOn;
}
Routine Throws(Life* life) {
  Sentinel sentinel{&life->destroyed};
  co_await NextFrame();
  // life is not null in the test, so this throws, and unwinding the body destroys the sentinel.
  if (life != nullptr) throw std::runtime_error("reel jammed");
  ++life->ranOn;
}
Routine LongPart(Life* life) {
  // The sentinel sits in the part's frame, so a count of 1 shows that stopping the outer routine
  // also tears down the part it awaits.
  Sentinel sentinel{&life->destroyed};
  co_await WaitSeconds(10);
  ++life->ranOn;
}
Routine AwaitsLongPart(Life* life) {
  co_await LongPart(life);
  ++life->ranOn;
}
Routine ConditionStopsItsRoutine(Life* life) {
  Sentinel sentinel{&life->destroyed};
  co_await WaitUntil([life] {
    // The first poll happens inside Start, before self is set, so early frames leave here. At
    // frame 2 the routine is stopped and the condition still returns true, yet the body must not
    // go on.
    if (Time::frameCount() < 2) return false;
    life->scheduler->Stop(life->self);
    return life->ranOn == 0;  // reads the capture after the stop: the frame must still exist
  });
  ++life->ranOn;
}

struct EndCase {
  const char* name;
  Routine (*make)(Life*);
  void (*end)(Life&);  // how the routine is ended from outside, after its start
  int ranToStop;
};

void Nothing(Life&) {}
void StopIt(Life& life) { life.scheduler->Stop(life.self); }
void DestroyOwner(Life& life) { DestroyImmediate(*life.owner); }
void StopAllOfOwner(Life& life) { life.scheduler->StopAllOwnedBy(*life.owner); }

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class RoutineEnd : public RoutineFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RoutineEnd, DestroysTheFrameExactlyOnceAndNeverResumesIt) {
  const EndCase& c = GetParam();
  Life life{.scheduler = &scheduler, .owner = &owner};
  life.self = scheduler.Start(owner, c.make(&life));
  Frame();
  c.end(life);
  // Three more frames give a wrongly kept routine the chance to resume or be destroyed a second
  // time.
  Frames(3);
  EXPECT_EQ(life.destroyed, 1);
  EXPECT_EQ(life.ranOn, 0);
  EXPECT_EQ(life.ranToStop, c.ranToStop);
  EXPECT_FALSE(scheduler.IsRunning(life.self));
}

// The last number is ranToStop, 1 where the routine's own body makes the stop. The names become
// part of the test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Ways, RoutineEnd,
                         ::testing::Values(EndCase{"Finishes", &Finishes, &Nothing, 0},
                                           EndCase{"StoppedWhileWaiting", &WaitsLong, &StopIt, 0},
                                           EndCase{"StopsItselfAndRunsOnToItsNextWait", &StopsItself, &Nothing, 1},
                                           EndCase{"StopsEverythingOfItsOwner", &StopsAllOfItsOwner, &Nothing, 1},
                                           EndCase{"OwnerDestroyed", &WaitsLong, &DestroyOwner, 0},
                                           EndCase{"OwnerStopsAll", &WaitsLong, &StopAllOfOwner, 0},
                                           EndCase{"Throws", &Throws, &Nothing, 0},
                                           EndCase{"StoppedWhileInsideAPart", &AwaitsLongPart, &StopIt, 0},
                                           EndCase{"StoppedByItsOwnCondition", &ConditionStopsItsRoutine, &Nothing, 0}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

using RoutineLifetime = RoutineFixture;

TEST_F(RoutineLifetime, DestroyingTheSchedulerDestroysWaitingFramesOnce) {
  Life life;
  {
    // life is declared outside this block because the sentinel writes to it while local is being
    // destroyed.
    RoutineScheduler local;
    local.Start(owner, WaitsLong(&life));
  }
  EXPECT_EQ(life.destroyed, 1);
  EXPECT_EQ(life.ranOn, 0);
}

Routine CountsFrames(int* resumed) {
  for (;;) {
    co_await NextFrame();
    ++*resumed;
  }
}

TEST_F(RoutineLifetime, ARoutineOfADisabledOrInactiveOwnerIsNotResumed) {
  struct Pause {
    const char* name;
    void (*apply)(Owner&);
  };
  const Pause pauses[] = {
      {"disabled", [](Owner& o) { o.SetEnabled(false); }},
      {"inactive", [](Owner& o) { o.gameObject().SetActive(false); }},
  };
  for (const Pause& pause : pauses) {
    SCOPED_TRACE(pause.name);
    Owner& target = GameObject::Create(pause.name).AddComponent<Owner>();
    int resumed = 0;
    RoutineHandle handle = scheduler.Start(target, CountsFrames(&resumed));
    Frame();
    pause.apply(target);
    Frames(3);
    EXPECT_EQ(resumed, 1);
    // resumed goes out of scope with this pass, so the routine holding its address is stopped
    // first.
    scheduler.Stop(handle);
  }
}

// The name is taken by value: the temporary string made at the call is gone after Start, while the
// frame keeps its own copy.
Routine Ticks(std::vector<std::string>* journal, std::string name) {
  for (;;) {
    co_await NextFrame();
    Note(journal, name);
  }
}
// Takes pointers to the handles because the one for "after" is assigned only once this routine has
// started; it is read a frame later.
Routine StopsNeighbours(std::vector<std::string>* journal, RoutineScheduler* scheduler, RoutineHandle* before,
                        RoutineHandle* after) {
  co_await NextFrame();
  Note(journal, "middle");
  scheduler->Stop(*before);  // already resumed in this stage
  scheduler->Stop(*after);   // due later in this stage
  co_await NextFrame();
  Note(journal, "middle");
}

TEST_F(RoutineLifetime, AStoppedRoutineIsNotResumedAgainInTheSameOrALaterStage) {
  RoutineHandle before = scheduler.Start(owner, Ticks(&journal, "before"));
  RoutineHandle after;
  scheduler.Start(owner, StopsNeighbours(&journal, &scheduler, &before, &after));
  after = scheduler.Start(owner, Ticks(&journal, "after"));
  Frames(3);
  // "after" leaves no entry, as it is stopped at frame 1 before its turn; "before" has had its
  // turn and leaves one.
  EXPECT_EQ(journal, (std::vector<std::string>{"before@1", "middle@1", "render@1", "middle@2", "render@2", "render@3"}))
      << ::testing::PrintToString(journal);
}

Routine Child(std::vector<std::string>* journal) {
  Note(journal, "child starts");
  co_await NextFrame();
  Note(journal, "child");
}
Routine StartsChild(std::vector<std::string>* journal, RoutineScheduler* scheduler, Component* owner) {
  co_await NextFrame();
  // Start runs the child to its first wait before returning. The child is then due at frame 2,
  // although the stage of frame 1 is still under way.
  scheduler->Start(*owner, Child(journal));
  Note(journal, "parent goes on");
}

TEST_F(RoutineLifetime, ARoutineStartedInsideAStageRunsAtOnceThenWaitsForALaterStage) {
  scheduler.Start(owner, StartsChild(&journal, &scheduler, &owner));
  Frames(2);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"child starts@1", "parent goes on@1", "render@1", "child@2", "render@2"}))
      << ::testing::PrintToString(journal);
}

Routine StopsItsStarter(std::vector<std::string>* journal, RoutineScheduler* scheduler, RoutineHandle* starter) {
  // This runs before the first wait, so the starter is still inside its own Start call when it is
  // stopped.
  scheduler->Stop(*starter);
  co_await NextFrame();
  Note(journal, "started");
}
Routine StartsItsStopper(std::vector<std::string>* journal, RoutineScheduler* scheduler, Component* owner,
                         RoutineHandle* self) {
  co_await NextFrame();
  scheduler->Start(*owner, StopsItsStarter(journal, scheduler, self));
  Note(journal, "starter goes on");
  co_await NextFrame();
  Note(journal, "starter resumed");
}

TEST_F(RoutineLifetime, ARoutineStoppedByOneItStartedRunsOnlyToItsNextWait) {
  RoutineHandle starter;
  starter = scheduler.Start(owner, StartsItsStopper(&journal, &scheduler, &owner, &starter));
  Frames(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"starter goes on@1", "render@1", "started@2", "render@2", "render@3"}))
      << ::testing::PrintToString(journal);
}

// The frame holds the token by value, so the use count tells whether the frame still exists.
Routine Shares(std::shared_ptr<int> token) {
  co_await NextFrame();
  ++*token;
}

TEST_F(RoutineLifetime, StartingOnAnOwnerThatCannotRunIsRefusedAndReleasesTheRoutine) {
  struct Refusal {
    const char* name;
    void (*prepare)(Owner&);
  };
  const Refusal refusals[] = {
      {"disabled", [](Owner& o) { o.SetEnabled(false); }},
      {"inactive", [](Owner& o) { o.gameObject().SetActive(false); }},
      {"destroyed", [](Owner& o) { DestroyImmediate(o); }},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    Owner& target = GameObject::Create(refusal.name).AddComponent<Owner>();
    refusal.prepare(target);
    auto token = std::make_shared<int>(0);
    problems.clear();
    EXPECT_FALSE(scheduler.Start(target, Shares(token)));
    EXPECT_EQ(token.use_count(), 1);  // the frame is gone with the refusal
    EXPECT_EQ(problems.size(), 1u);
  }
  Frame();
  EXPECT_EQ(scheduler.runningCount(), 0u);
}

class StartsInAwake : public Component {
public:
  StartsInAwake(RoutineScheduler& scheduler, std::vector<std::string>& journal)
      : scheduler_(scheduler), journal_(journal) {}

protected:
  // The address of a reference member is that of the fixture's vector, so the routine's journal
  // pointer does not lead into this component.
  void Awake() override { handle_ = scheduler_.Start(*this, Ticks(&journal_, "awake")); }

private:
  RoutineScheduler& scheduler_;
  std::vector<std::string>& journal_;
  RoutineHandle handle_;
};

TEST_F(RoutineLifetime, ARoutineMayBeStartedInAwake) {
  GameObject::Create("starter").AddComponent<StartsInAwake>(scheduler, journal);
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"awake@1", "render@1"}));
}

}  // namespace
}  // namespace routine_test

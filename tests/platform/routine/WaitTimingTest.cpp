/*
 * Checks at which frame, and in which stage, each kind of wait lets its routine go on, and how
 * often conditions are polled on the way. A routine notes the frame of its resume in a Probe, a
 * vector or the journal, and the test compares it with a figure worked out from 1/60 s frames.
 * Waits that poll do so once when they begin and then on a time grid counted from that moment.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/routine/RoutineFixture.h"

namespace routine_test {
namespace {

// Becomes true from t = 0.5 s and counts how often it was asked.
struct HalfSecondMark {
  // Mutable because isDone is const yet has to count its calls.
  mutable int polls = 0;
  bool isDone() const {
    ++polls;
    // Thirty added steps of 1/60 s may come out a hair below 0.5; the tolerance keeps frame 30
    // from being missed.
    return Time::timeAsDouble() >= 0.5 - 1e-9;
  }
};

struct Probe {
  // Stays -1 if the routine never resumes; 0 is a real result, for waits that go straight on.
  int resumedAt = -1;
  HalfSecondMark mark;
  std::function<bool()> reached() {
    // Captures this, so the Probe must stay in place for as long as the wait may poll.
    return [this] { return mark.isDone(); };
  }
};

using MakeRoutine = Routine (*)(Probe*);

struct TimingCase {
  const char* name;
  MakeRoutine make;
  int resumedAtFrame;  // on 1/60 s frames, started at t = 0
  int polls;           // -1: the wait polls nothing
};

Routine Seconds(Probe* p) {
  co_await WaitSeconds(0.2f);
  p->resumedAt = Time::frameCount();
}
Routine ZeroSeconds(Probe* p) {
  co_await WaitSeconds(0);
  p->resumedAt = Time::frameCount();
}
// Inside the tests Frames(40) still means the fixture's member, which is found first; the table
// below, outside the class, means this routine.
Routine Frames(Probe* p) {
  co_await WaitFrames(3);
  p->resumedAt = Time::frameCount();
}
Routine OneFrame(Probe* p) {
  co_await NextFrame();
  p->resumedAt = Time::frameCount();
}
Routine NoFrames(Probe* p) {
  co_await WaitFrames(0);
  p->resumedAt = Time::frameCount();
}
Routine UntilEveryFifth(Probe* p) {
  co_await WaitUntil(p->reached(), 0.2f);
  p->resumedAt = Time::frameCount();
}
Routine UntilEveryFrame(Probe* p) {
  co_await WaitUntil(p->reached());
  p->resumedAt = Time::frameCount();
}
Routine WhileEveryTenth(Probe* p) {
  co_await WaitWhile([p] { return !p->mark.isDone(); }, 0.1f);
  p->resumedAt = Time::frameCount();
}
Routine UntilAlreadyTrue(Probe* p) {
  // Already true at the poll made on beginning the wait, so the routine does not suspend and the
  // 0.2 s interval never comes into play.
  co_await WaitUntil([p] { return ++p->mark.polls > 0; }, 0.2f);
  p->resumedAt = Time::frameCount();
}
Routine ForPollable(Probe* p) {
  co_await WaitFor(p->mark, 0.2f);
  p->resumedAt = Time::frameCount();
}

void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class WaitTiming : public RoutineFixture, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(WaitTiming, ResumesAtTheFrameItIsDue) {
  const TimingCase& c = GetParam();
  Probe probe;
  scheduler.Start(owner, c.make(&probe));
  // Runs past frame 36, the latest due frame in the table.
  Frames(40);
  EXPECT_EQ(probe.resumedAt, c.resumedAtFrame);
  if (c.polls >= 0) {
    EXPECT_EQ(probe.mark.polls, c.polls);
  }
  EXPECT_EQ(scheduler.runningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Waits, WaitTiming,
                         ::testing::Values(TimingCase{"Seconds", &Seconds, 12, -1},
                                           TimingCase{"ZeroSecondsStillYieldsAFrame", &ZeroSeconds, 1, -1},
                                           TimingCase{"Frames", &Frames, 3, -1},
                                           TimingCase{"NextFrame", &OneFrame, 1, -1},
                                           TimingCase{"ZeroFramesGoesStraightOn", &NoFrames, 0, -1},
                                           // polled at 0, 0.2, 0.4 and 0.6: the first poll at or after 0.5
                                           TimingCase{"UntilPolledEveryFifthSecond", &UntilEveryFifth, 36, 4},
                                           // polled at frames 0..30
                                           TimingCase{"UntilPolledEveryFrame", &UntilEveryFrame, 30, 31},
                                           TimingCase{"WhilePolledEveryTenthSecond", &WhileEveryTenth, 30, 6},
                                           TimingCase{"UntilAlreadyTrueGoesStraightOn", &UntilAlreadyTrue, 0, 1},
                                           TimingCase{"ForPollable", &ForPollable, 36, 4}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

using RoutineWaits = RoutineFixture;

Routine SpinLoop(std::vector<int>* resumedAt, float interval) {
  WaitSeconds wait{interval};  // made once, awaited by every pass
  for (int i = 0; i < 3; ++i) {
    co_await wait;
    resumedAt->push_back(Time::frameCount());
  }
}

TEST_F(RoutineWaits, AKeptWaitStartsAnewEachTimeItIsAwaited) {
  std::vector<int> resumedAt;
  Frames(5);
  scheduler.Start(owner, SpinLoop(&resumedAt, 0.2f));
  Frames(40);
  // Each pass takes 0.2 s, or 12 frames, counted from its own co_await: 5 + 12 = 17, then 29, then
  // 41.
  EXPECT_EQ(resumedAt, (std::vector<int>{17, 29, 41}));
}

Routine PollFromNow(Probe* p) {
  co_await WaitUntil(p->reached(), 0.2f);
  p->resumedAt = Time::frameCount();
}

TEST_F(RoutineWaits, PollsCountFromTheStartOfTheWait) {
  Probe probe;
  Frames(5);  // t = 5/60: polls at 0.083, 0.283, 0.483, 0.683
  scheduler.Start(owner, PollFromNow(&probe));
  Frames(40);
  // The last poll is due at 5/60 + 0.6 s, which is 41/60 s and so frame 41.
  EXPECT_EQ(probe.resumedAt, 41);
  EXPECT_EQ(probe.mark.polls, 4);
}

TEST_F(RoutineWaits, ALongFrameSkipsMissedPollsInsteadOfBurstingThem) {
  Probe probe;
  scheduler.Start(owner, PollFromNow(&probe));
  // Set before Frame, so that frame 1 alone takes the long step.
  static_cast<ManualClock&>(engine.clock()).SetStep(0.3);
  Frame();  // t = 0.3: one poll for the missed grid point 0.2
  static_cast<ManualClock&>(engine.clock()).SetStep(1.0 / 60.0);
  Frames(30);  // next poll on the grid at 0.4, then 0.6
  // The polls fall at 0, 0.3, 0.4 and 0.6. A grid restarted at 0.3 would poll at 0.5 instead and
  // end the wait at frame 13.
  EXPECT_EQ(probe.mark.polls, 4);
  EXPECT_EQ(probe.resumedAt, 1 + 18);  // t = 0.3 + 18/60 = 0.6
}

Routine StepsInStages(std::vector<std::string>* journal) {
  Note(journal, "start");
  co_await NextFrame();
  Note(journal, "routines");
  // Awaited in the routine stage, this resumes later in the same frame; the second one, awaited in
  // the end-of-frame stage, lasts until the next frame.
  co_await WaitEndOfFrame();
  Note(journal, "end-of-frame");
  co_await WaitEndOfFrame();
  Note(journal, "end-of-frame");
}

TEST_F(RoutineWaits, EndOfFrameWaitsResumeAfterRenderingOncePerFrame) {
  scheduler.Start(owner, StepsInStages(&journal));
  Frames(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"start@0", "routines@1", "render@1", "end-of-frame@1", "render@2",
                                               "end-of-frame@2", "render@3"}))
      << ::testing::PrintToString(journal);
}

// A line drawn three dots per frame, as the pay-line burn does.
Routine Burn(std::vector<int>* groupsShownAt, int dots) {
  // Ten dots make four groups, at i = 0, 3, 6 and 9; the last is a partial one.
  for (int i = 0; i < dots; i += 3) {
    groupsShownAt->push_back(Time::frameCount());
    co_await WaitEndOfFrame();
  }
}

TEST_F(RoutineWaits, AnEndOfFrameLoopAdvancesOneStepPerFrame) {
  std::vector<int> groupsShownAt;
  Frame();
  // The end-of-frame stage of frame 1 is over by now, so the first group shows at 1 and the second
  // at 2.
  scheduler.Start(owner, Burn(&groupsShownAt, 10));
  Frames(5);
  EXPECT_EQ(groupsShownAt, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace routine_test

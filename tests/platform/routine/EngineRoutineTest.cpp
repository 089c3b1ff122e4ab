/*
 * Runs routines and delayed calls through a whole engine instead of a bare scheduler. A Worker
 * component starts one of each in Start and writes every callback it gets to a journal, to which a
 * Presenter adds the render step, so one list shows the order within a frame. Tests then disable,
 * deactivate or destroy the worker, or let the engine go, and check that its work ended and that
 * the coroutine frame was destroyed exactly once.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/routine/RoutineFixture.h"

namespace routine_test {
namespace {

// Through the engine's own scheduler: components start their work in Start, and the core
// ends it when they are disabled, destroyed or deactivated.
class Worker : public Component {
public:
  Worker(std::vector<std::string>& journal, int& framesDestroyed)
      : journal_(journal), framesDestroyed_(framesDestroyed) {}

  RoutineHandle routine;
  InvokeHandle call;

protected:
  void Start() override {
    // The routine gets pointers to the test's own variables, not to the component, so it does not
    // depend on the component's lifetime.
    routine = StartRoutine(Work(&journal_, &framesDestroyed_));
    call = Invoke([this] { journal_.push_back("call"); }, 0.1f);
  }
  void Update() override { journal_.push_back("update"); }
  void LateUpdate() override { journal_.push_back("late"); }

private:
  static Routine Work(std::vector<std::string>* journal, int* destroyed) {
    Sentinel sentinel{destroyed};
    // The loop has no exit, so the count in the Sentinel goes up when the frame is destroyed from
    // outside.
    for (;;) {
      co_await NextFrame();
      journal->push_back("routine");
      co_await WaitEndOfFrame();
      journal->push_back("end of frame");
    }
  }

  std::vector<std::string>& journal_;
  int& framesDestroyed_;
};

class Presenter : public FramePresenter {
public:
  explicit Presenter(std::vector<std::string>& journal) : journal_(journal) {}
  void Render() override { journal_.push_back("render"); }

private:
  std::vector<std::string>& journal_;
};

class EngineRoutines : public ::testing::Test {
protected:
  EngineRoutines() { engine.SetPresenter(&presenter); }

  // The order of these members matters. They are destroyed in reverse, so the engine goes while
  // the journal, the counter and the presenter it refers to still exist, and the worker is created
  // once there is an engine to hold it.
  std::vector<std::string> journal;
  int framesDestroyed = 0;
  Presenter presenter{journal};
  Engine engine{std::make_unique<ManualClock>(1.0 / 60.0)};
  Worker& worker = GameObject::Create("worker").AddComponent<Worker>(journal, framesDestroyed);
};

TEST_F(EngineRoutines, RoutinesRunAfterUpdateAndEndOfFrameWaitsAfterRendering) {
  engine.Frame();  // Start: the routine waits for the next frame
  journal.clear();
  engine.Frame();
  // The delayed call is absent because it is due at 0.1 s and two frames reach about 0.033 s.
  EXPECT_EQ(journal, (std::vector<std::string>{"update", "routine", "late", "render", "end of frame"}));
}

TEST_F(EngineRoutines, TheCoreEndsTheWorkOfAComponentThatCanNoLongerRun) {
  struct Ending {
    const char* name;
    void (*apply)(Worker&);
  };
  const Ending endings[] = {
      {"disabled", [](Worker& w) { w.SetEnabled(false); }},
      {"deactivated", [](Worker& w) { w.gameObject().SetActive(false); }},
      {"destroyed", [](Worker& w) { Destroy(w); }},
      {"object destroyed", [](Worker& w) { Destroy(w.gameObject()); }},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    // Local to one pass, and the routine holds its address, so the routine must be gone before the
    // pass ends.
    int destroyed = 0;
    Worker& w = GameObject::Create(ending.name).AddComponent<Worker>(journal, destroyed);
    engine.Frame();
    // The handles are copied because two of the endings destroy the component, after which w must
    // not be read.
    const RoutineHandle routine = w.routine;
    const InvokeHandle call = w.call;
    ASSERT_TRUE(engine.routines().IsRunning(routine));
    ending.apply(w);
    engine.Frame();  // a deferred destroy happens at the end of this frame
    journal.clear();
    engine.RunFrames(10);
    EXPECT_FALSE(engine.routines().IsRunning(routine));
    EXPECT_FALSE(engine.routines().IsInvokePending(call));
    EXPECT_EQ(destroyed, 1);
    // only the fixture's own worker is still at work
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "routine"), 10);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "update"), 10);
  }
}

TEST_F(EngineRoutines, ReEnablingAComponentDoesNotRestartItsStoppedRoutine) {
  engine.Frame();
  // Disabling ends the routine at once. Start does not run a second time on enabling, so nothing
  // begins it again.
  worker.SetEnabled(false);
  worker.SetEnabled(true);
  journal.clear();
  engine.RunFrames(3);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "routine"), 0);
  EXPECT_FALSE(engine.routines().IsRunning(worker.routine));
}

TEST(EngineRoutineTeardown, RoutinesStillWaitingWhenTheEngineGoesAreDestroyedOnce) {
  // Declared outside the engine's scope because frames destroyed along with the engine still write
  // to the counter.
  std::vector<std::string> journal;
  int destroyed = 0;
  {
    Engine engine;
    Worker& w = GameObject::Create("w").AddComponent<Worker>(journal, destroyed);
    engine.Frame();
    ASSERT_TRUE(engine.routines().IsRunning(w.routine));
  }
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace routine_test

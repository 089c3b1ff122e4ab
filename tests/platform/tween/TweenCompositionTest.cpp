#include <gtest/gtest.h>

#include <string>

#include "TweenFixture.h"
#include "platform/tween/ParallelTween.h"
#include "platform/tween/TweenSequence.h"

namespace {

using TweenComposition = TweenFixture;

// A step that tweens `owner` for `time` seconds and moves on when the tween completes.
TweenSequence::Step TimedStep(TweenManager& tweens, GameObject& owner, float time, std::string& log, char name) {
  return [&tweens, &owner, time, &log, name](TweenSequence::Next next) {
    log += name;
    tweens.Value(owner, 0.0f, 1.0f, time).SetOnComplete(std::move(next));
  };
}

TEST_F(TweenComposition, ParallelSequencesReportOnceWhenTheSlowestEnds) {
  // Like a row of reels: each spins through its own phases, the row reports once.
  std::string log;
  std::vector<GameObject*> reels = {&GameObject::Create("r1"), &GameObject::Create("r2"), &GameObject::Create("r3")};
  ParallelTween row;
  for (std::size_t i = 0; i < reels.size(); ++i) {
    row.Add([&, i](ParallelTween::Done done) {
      TweenSequence spin;
      spin.Add(TimedStep(tweens, *reels[i], 0.25f, log, 'w'))
          .Add(TimedStep(tweens, *reels[i], 0.25f * static_cast<float>(i + 1), log, 'm'));
      spin.Start(std::move(done));
    });
  }
  int reports = 0;
  row.Start([&] { ++reports; });
  Frames(3, 0.25f);
  EXPECT_EQ(log, "wwwmmm");
  EXPECT_EQ(reports, 0);
  Frames(2, 0.25f);
  EXPECT_EQ(reports, 1);
  Frames(4, 0.25f);
  EXPECT_EQ(reports, 1);
}

TEST_F(TweenComposition, BreakingASequenceAndCancellingItsTweensStopsEverything) {
  std::string log;
  TweenSequence sequence;
  sequence.Add(TimedStep(tweens, owner, 0.5f, log, 'a')).Add(TimedStep(tweens, owner, 0.5f, log, 'b'));
  bool completed = false;
  sequence.Start([&] { completed = true; });
  tweens.Update(0.25f);
  sequence.Break();
  Frames(8, 0.25f);  // the running step's tween still completes, but its "next" is dead
  EXPECT_EQ(log, "a");
  EXPECT_FALSE(completed);

  TweenSequence second;
  second.Add(TimedStep(tweens, owner, 0.5f, log, 'c')).Add(TimedStep(tweens, owner, 0.5f, log, 'd'));
  second.Start();
  tweens.Cancel(owner);  // without completion: the sequence waits for ever
  Frames(8, 0.25f);
  EXPECT_EQ(log, "ac");
  EXPECT_TRUE(second.IsRunning());
}

}  // namespace

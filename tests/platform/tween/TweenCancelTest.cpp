/*
 * Checks how tweens end early and what a callback may do to the manager that is running it. The
 * tests start tweens, pass time by hand with Update or Frames, and read what the Trace objects
 * collected: a value for an update, a count for a completion. Cancelling goes by object, by handle
 * or through the death of the owner. Later tests start, cancel or replace tweens from inside a
 * callback, while the manager is still in the middle of its work. The last ones check which
 * manager the static Tweens calls reach and where ids begin in a new engine.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/tween/Tweens.h"

namespace {

using TweenCancel = TweenFixture;

TEST_F(TweenCancel, ByObjectStopsOnlyThatObjectsTweens) {
  GameObject& other = GameObject::Create("other");
  Trace mine, mineDelayed, theirs;
  tweens.Value(owner, 0.0f, 1.0f, 1.0f).SetOnUpdate(mine.OnUpdate()).SetOnComplete(mine.OnComplete());
  // Still waiting out its delay when the cancel comes, so this shows that a cancel by object also
  // reaches tweens that have not begun.
  tweens.Value(owner, 0.0f, 1.0f, 1.0f).SetDelay(5).SetOnComplete(mineDelayed.OnComplete());
  tweens.Value(other, 0.0f, 1.0f, 1.0f).SetOnUpdate(theirs.OnUpdate()).SetOnComplete(theirs.OnComplete());
  tweens.Update(0.25f);

  tweens.Cancel(owner);
  EXPECT_FALSE(tweens.IsTweening(owner));
  EXPECT_TRUE(tweens.IsTweening(other));
  // With the 0.25 s already played, the third of these frames brings the other object's tween to 1
  // s; the fourth shows that it completes only once.
  Frames(4, 0.25f);
  EXPECT_EQ(mine.values.size(), 1u);
  EXPECT_EQ(mine.completions + mineDelayed.completions, 0);
  EXPECT_EQ(theirs.completions, 1);
}

TEST_F(TweenCancel, ByObjectWithCompletionRunsEachCompletionOnceAtOnce) {
  Trace first, second;
  tweens.Value(owner, 0.0f, 1.0f, 1.0f).SetOnUpdate(first.OnUpdate()).SetOnComplete(first.OnComplete());
  // An endless tween would run its completion after every cycle; cancelling with completion must
  // run it a single time and then end the tween.
  tweens.Value(owner, 0.0f, 1.0f, 1.0f).SetLoopCount(kTweenEndless).SetOnComplete(second.OnComplete());
  tweens.Cancel(owner, true);  // before their first update
  EXPECT_EQ(first.completions, 1);
  EXPECT_EQ(second.completions, 1);
  // Two seconds, enough for two full cycles, so a tween that survived the cancel would raise the
  // counts.
  Frames(8, 0.25f);
  EXPECT_TRUE(first.values.empty());
  EXPECT_EQ(first.completions + second.completions, 2);
}

TEST_F(TweenCancel, ByIdStopsOnlyThatTween) {
  Trace kept, dropped, droppedWithCompletion;
  tweens.Value(owner, 0.0f, 1.0f, 1.0f).SetOnComplete(kept.OnComplete());
  const TweenHandle a = tweens.Value(owner, 0.0f, 1.0f, 1.0f).SetOnComplete(dropped.OnComplete()).id();
  const TweenHandle b = tweens.Value(owner, 0.0f, 1.0f, 1.0f).SetOnComplete(droppedWithCompletion.OnComplete()).id();
  tweens.Update(0.5f);
  tweens.Cancel(a);
  tweens.Cancel(b, true);
  tweens.Cancel(b, true);        // already ended: nothing more
  tweens.Cancel(TweenHandle{});  // the empty handle names nothing
  EXPECT_FALSE(tweens.IsTweening(a));
  EXPECT_TRUE(tweens.IsTweening(owner));
  Frames(2, 0.5f);
  EXPECT_EQ(kept.completions, 1);
  EXPECT_EQ(dropped.completions, 0);
  EXPECT_EQ(droppedWithCompletion.completions, 1);
}

TEST_F(TweenCancel, SettingsOfAnEndedTweenAreIgnored) {
  Trace trace;
  // Keeps the builder itself rather than its id, so that settings can be applied after the
  // zero-time tween has ended in the next update.
  auto tween = tweens.Value(owner, 0.0f, 1.0f, 0.0f);
  tweens.Update(0.1f);
  // If these settings reached a live tween, the endless loop would report a value and a completion
  // in each of the three frames below.
  tween.SetOnUpdate(trace.OnUpdate()).SetLoopCount(kTweenEndless).SetOnComplete(trace.OnComplete());
  Frames(3, 0.1f);
  EXPECT_TRUE(trace.values.empty());
  EXPECT_EQ(trace.completions, 0);
}

TEST_F(TweenCancel, DestroyedOwnerEndsItsTweensSilently) {
  Trace trace;
  const TweenHandle id =
      tweens.Value(owner, 0.0f, 1.0f, 1.0f).SetOnUpdate(trace.OnUpdate()).SetOnComplete(trace.OnComplete()).id();
  tweens.Update(0.25f);
  DestroyImmediate(owner);
  // Asked before another Update runs: the handle must read as ended as soon as the owner is gone.
  EXPECT_FALSE(tweens.IsTweening(id));
  Frames(8, 0.25f);
  EXPECT_EQ(trace.values.size(), 1u);
  EXPECT_EQ(trace.completions, 0);
  EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(TweenCancel, OwnerDestroyedByItsOwnLastUpdateSkipsTheCompletion) {
  Trace trace;
  tweens.Value(owner, 0.0f, 1.0f, 0.5f)
      .SetOnUpdate([&](float v) {
        // The exact comparison works because the last update carries the end value itself. The two
        // 0.25 s frames give 0.5 and then 1, so the owner dies in the final update, between the
        // last value and the completion that would follow it.
        if (v == 1.0f) DestroyImmediate(owner);
      })
      .SetOnComplete(trace.OnComplete());
  Frames(2, 0.25f);
  EXPECT_EQ(trace.completions, 0);
}

TEST_F(TweenCancel, IdsAreUniqueAcrossManagers) {
  std::set<std::uint64_t> ids;
  TweenManager second;
  for (int i = 0; i < 200; ++i) {
    ids.insert(tweens.Value(owner, 0.0f, 1.0f, 0.0f).id().id());
    ids.insert(second.Value(owner, 0.0f, 1.0f, 0.0f).id().id());
    // Runs at i = 0, 50, 100 and 150, so later tweens are started after earlier ones have ended.
    // The second manager is not updated and keeps its tweens, which mixes both situations in one
    // set of ids.
    if (i % 50 == 0) tweens.Update(0.1f);  // ended tweens free their slots, not their ids
  }
  EXPECT_EQ(ids.size(), 400u);
  // The set is ordered, so a first element above zero proves that no id is zero.
  EXPECT_GT(*ids.begin(), 0u);
}

using TweenReentrancy = TweenFixture;

TEST_F(TweenReentrancy, TweenStartedInsideACallbackAdvancesFromTheNextUpdate) {
  Trace outer, inner;
  // The outer tween completes in the second frame, and the inner one is born in the middle of that
  // update. It must not use up any of that frame's time: its first value is 5.5, after one later
  // frame of 0.25 s out of 0.5 s.
  tweens.Value(owner, 0.0f, 1.0f, 0.5f).SetOnUpdate(outer.OnUpdate()).SetOnComplete([&] {
    tweens.Value(owner, 5.0f, 6.0f, 0.5f).SetOnUpdate(inner.OnUpdate()).SetOnComplete(inner.OnComplete());
  });
  Frames(2, 0.25f);
  EXPECT_EQ(outer.values, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_TRUE(inner.values.empty());
  Frames(2, 0.25f);
  EXPECT_EQ(inner.values, (std::vector<float>{5.5f, 6.0f}));
  EXPECT_EQ(inner.completions, 1);
}

TEST_F(TweenReentrancy, ManyTweensStartedFromAnUpdateLeaveTheRunningOneIntact) {
  Trace running;
  int started = 0;
  // The callback runs while the manager's storage grows under it, so the manager must not rely on
  // references to the running tween across the call. Four updates with 3000 starts each give the
  // 12000 expected below.
  tweens.Value(owner, 0.0f, 1.0f, 1.0f).SetOnUpdate([&](float v) {
    running.values.push_back(v);
    for (int i = 0; i < 3000; ++i, ++started) tweens.Value(owner, 0.0f, 1.0f, 0.0f);  // forces regrowth
  });
  Frames(4, 0.25f);
  EXPECT_EQ(running.values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_EQ(started, 12000);
}

TEST_F(TweenReentrancy, CancellingInsideCallbacksTakesEffectAtOnce) {
  Trace self, later, earlier;
  // Declared ahead of the callback that captures it by reference, and filled in before the first
  // Update, so the callback sees the real handle.
  TweenHandle laterId;
  const TweenHandle earlierId = tweens.Value(owner, 0.0f, 1.0f, 1.0f).SetOnUpdate(earlier.OnUpdate()).id();
  TweenHandle selfId;
  // Assigned separately from its declaration because the callback inside this expression needs the
  // finished handle, which exists only once the whole chain has returned.
  selfId = tweens.Value(owner, 0.0f, 1.0f, 0.5f)
               .SetOnUpdate([&](float v) {
                 self.values.push_back(v);
                 tweens.Cancel(laterId);
                 tweens.Cancel(earlierId);
                 tweens.Cancel(selfId);
               })
               .SetOnComplete(self.OnComplete())
               .id();
  laterId = tweens.Value(owner, 0.0f, 1.0f, 1.0f).SetOnUpdate(later.OnUpdate()).id();
  // Tweens advance in the order they were started: the earlier one has reported before the
  // callback cancels it, while the later one is cancelled before its turn. The self-cancelled
  // tween would have completed in the second frame.
  Frames(3, 0.25f);
  EXPECT_EQ(earlier.values.size(), 1u);  // had already advanced in that update
  EXPECT_EQ(self.values.size(), 1u);
  EXPECT_EQ(self.completions, 0);
  EXPECT_TRUE(later.values.empty());
}

TEST_F(TweenReentrancy, CompletionRunByCancelMayStartAndCancelTweens) {
  Trace replacement;
  GameObject& other = GameObject::Create("other");
  // The outer cancel runs this completion while it is still working through the owner's tweens.
  // The nested cancel drops the second tween, and the replacement started afterwards must not be
  // swept away by the outer cancel.
  tweens.Value(owner, 0.0f, 1.0f, 1.0f).SetOnComplete([&] {
    tweens.Cancel(owner);  // nested cancel of the same object
    tweens.Value(owner, 0.0f, 2.0f, 0.5f).SetOnUpdate(replacement.OnUpdate());
    for (int i = 0; i < 3000; ++i) tweens.Value(other, 0.0f, 1.0f, 0.0f);  // regrows the list being cancelled
  });
  tweens.Value(owner, 0.0f, 1.0f, 1.0f);
  tweens.Cancel(owner, true);
  EXPECT_TRUE(tweens.IsTweening(owner));  // only the tween started by the completion
  Frames(2, 0.25f);
  EXPECT_EQ(replacement.values, (std::vector<float>{1.0f, 2.0f}));
}

TEST_F(TweenReentrancy, UpdateCallbackMayReplaceItself) {
  std::vector<std::string> log;
  auto tween = tweens.Value(owner, 0.0f, 1.0f, 1.0f);
  // Replaces the callback that is currently executing. The new one takes over from the next
  // update, so three frames log "first" once and "second" twice.
  tween.SetOnUpdate([&](float) {
    log.push_back("first");
    tween.SetOnUpdate([&](float) { log.push_back("second"); });
  });
  Frames(3, 0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "second"}));
}

using TweensFacade = TweenFixture;

TEST_F(TweensFacade, StartsOnTheNewestManagerAndFallsBackWhenItIsGone) {
  const TweenHandle outerId = Tweens::Value(owner, 0.0f, 1.0f, 1.0f).id();
  EXPECT_TRUE(tweens.IsTweening(outerId));
  {
    // Being the newest manager, it receives the static calls until the end of this block. The
    // outer tween stays with the fixture's manager and is reachable through the static calls again
    // once this one is destroyed.
    TweenManager inner;
    const TweenHandle innerId = Tweens::Move(owner, {1, 1, 1}, 1.0f).id();
    EXPECT_TRUE(inner.IsTweening(innerId));
    EXPECT_FALSE(tweens.IsTweening(innerId));
    EXPECT_TRUE(Tweens::IsTweening(owner));
  }
  EXPECT_TRUE(Tweens::IsTweening(outerId));
  Tweens::Cancel(owner);
  EXPECT_FALSE(Tweens::IsTweening(owner));
}

// Replaying a seeded run in a new engine must hand out the same tween handles as the first run.
TEST(TweenRegistryOfEngine, ANewEngineStartsWithItsOwnManagerAndIdsFromTheStart) {
  std::vector<std::uint64_t> firstIds;
  for (int run = 0; run < 2; ++run) {
    Engine engine;
    EXPECT_EQ(TweenManager::Current(), &engine.tweens());
    GameObject& owner = GameObject::Create("owner");
    // Must come before the extra manager is created, since the static call goes to the newest
    // manager and this id should come from the engine's own.
    firstIds.push_back(Tweens::Value(owner, 0.0f, 1.0f, 1.0f).id().id());
    TweenManager extra;  // more ids drawn in the first run only
    // If the id counter outlived the engine, the second run would begin further along and the two
    // recorded ids would differ.
    if (run == 0) extra.Value(owner, 0.0f, 1.0f, 1.0f);
  }
  EXPECT_EQ(TweenManager::Current(), nullptr);
  EXPECT_EQ(firstIds[0], firstIds[1]);
}

}  // namespace

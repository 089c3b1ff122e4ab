/*
 * Checks a group that starts all its members together and calls one completion when the last of
 * them has reported. Each member receives a Done callback; the tests either keep these to report
 * later in a chosen order or call them at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/ParallelTween.h"

namespace {

TEST(ParallelTween, EmptyGroupCompletesAtOnce) {
  ParallelTween group;
  int completions = 0;
  group.Start([&] { ++completions; });
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(group.IsFinished());
}

TEST(ParallelTween, StartsAllMembersAndReportsOnceWhenEveryMemberIsDone) {
  std::string started;
  std::vector<ParallelTween::Done> done;
  ParallelTween group;
  for (char c : std::string("abc")) {
    // The letter is copied because the loop variable is gone by the time Start runs the member.
    group.Add([&, c](ParallelTween::Done d) {
      started += c;
      done.push_back(std::move(d));
    });
  }
  int completions = 0;
  group.Start([&] { ++completions; });
  EXPECT_EQ(started, "abc");

  done[2]();
  done[2]();  // a member reporting twice still counts once
  done[0]();
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(group.IsRunning());
  done[1]();
  EXPECT_EQ(completions, 1);
  done[1]();
  EXPECT_EQ(completions, 1);
}

TEST(ParallelTween, MembersDoneAtOnceCompleteTheGroupDuringStart) {
  ParallelTween group;
  // The first member reports before the second has started, and the completion must still come
  // exactly once.
  group.Add([](ParallelTween::Done d) { d(); }).Add([](ParallelTween::Done d) { d(); });
  int completions = 0;
  group.Start([&] { ++completions; });
  EXPECT_EQ(completions, 1);
}

TEST(ParallelTween, KeepsWaitingAfterItsHandleIsGone) {
  std::vector<ParallelTween::Done> done;
  bool completed = false;
  {
    ParallelTween group;
    group.Add([&](ParallelTween::Done d) { done.push_back(std::move(d)); });
    group.Start([&] { completed = true; });
  }
  // The group object is already destroyed, so the saved callback itself has to keep the shared
  // state alive.
  done[0]();
  EXPECT_TRUE(completed);
}

}  // namespace

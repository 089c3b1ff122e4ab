/*
 * Exercises an event that keeps a list of handlers: Add returns a token, Remove takes it back, and
 * Raise calls the handlers in the order they were added. Handlers append to a list of strings, so
 * the tests can check who was called, how often and with what value. The harder cases change the
 * list during a raise and copy the whole event.
 */
#include "platform/event/ChangeEvent.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

TEST(ChangeEventTest, RemoveTakesAwayExactlyTheHandlerItNames) {
  ChangeEvent<int> event;
  std::vector<std::string> calls;
  const ChangeEventToken a = event.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
  // The same callable added twice is two handlers; each token removes one.
  auto shared = [&](int v) { calls.push_back("b" + std::to_string(v)); };
  const ChangeEventToken b1 = event.Add(shared);
  const ChangeEventToken b2 = event.Add(shared);
  // An empty handler is not stored, and the token returned for it tests false.
  EXPECT_FALSE(event.Add(nullptr));

  event.Raise(1);
  EXPECT_TRUE(event.Remove(b1));
  // A token works once; using it again, or using a default one, removes nothing and returns false.
  EXPECT_FALSE(event.Remove(b1));
  EXPECT_FALSE(event.Remove(ChangeEventToken{}));
  event.Raise(2);
  // The digit is the raised value, not the handler: the first raise reaches both copies of shared,
  // the second only the one left.
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b1", "a2", "b2"}));

  EXPECT_TRUE(event.Remove(a));
  EXPECT_TRUE(event.Remove(b2));
  EXPECT_FALSE(event.HasSubscribers());
}

TEST(ChangeEventTest, HandlersMayChangeTheListWhileItIsRaised) {
  ChangeEvent<int> event;
  std::vector<std::string> calls;
  // Declared ahead of the handlers, which capture them by reference and need their values only
  // once the event is raised.
  ChangeEventToken self, later, added;
  self = event.Add([&](int) {
    calls.push_back("self");
    event.Remove(self);
    // This handler has not been reached yet in the running raise and must be skipped all the same.
    event.Remove(later);
    // Enough additions to move the list's storage while it is being walked.
    for (int i = 0; i < 16; ++i) added = event.Add([&](int) { calls.push_back("added"); });
  });
  later = event.Add([&](int) { calls.push_back("later"); });
  event.Add([&](int v) {
    calls.push_back("last" + std::to_string(v));
    // The check on v stops the recursion after one level.
    if (v == 1) event.Raise(2);  // a nested raise sees the additions, not the removed ones
  });

  event.Raise(1);
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], "self");
  EXPECT_EQ(calls[1], "last1");
  EXPECT_EQ(calls[2], "last2");
  // Only the nested raise calls the 16 additions. The outer raise began before they existed and
  // leaves them out; otherwise there would be 32.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "added"), 16);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "later"), 0);

  calls.clear();
  event.Raise(3);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "self"), 0);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "added"), 16);
  // The variable holds the token of the last of the 16 additions.
  EXPECT_TRUE(event.Remove(added));
}

TEST(ChangeEventTest, EveryArgumentReachesTheHandler) {
  ChangeEvent<int, int, bool> event;
  std::vector<std::tuple<int, int, bool>> calls;
  event.Add([&](int level, int reward, bool used) { calls.emplace_back(level, reward, used); });
  event.Raise(5, 6000, true);
  EXPECT_EQ(calls, (std::vector<std::tuple<int, int, bool>>{{5, 6000, true}}));
}

TEST(ChangeEventTest, ACopyFiresTheSameHandlersAndChangesOnItsOwn) {
  ChangeEvent<> source;
  std::vector<std::string> calls;
  const ChangeEventToken kept = source.Add([&] { calls.push_back("kept"); });
  const ChangeEventToken gone = source.Add([&] { calls.push_back("gone"); });
  // Removed before the copy is made, so the copy must not bring it back.
  source.Remove(gone);

  ChangeEvent<> copy = source;
  copy.Raise();
  EXPECT_EQ(calls, std::vector<std::string>{"kept"});

  // The source's token names the copied handler; removing it from the copy leaves the source whole.
  EXPECT_TRUE(copy.Remove(kept));
  EXPECT_FALSE(copy.HasSubscribers());
  copy.Add([&] { calls.push_back("copy only"); });
  calls.clear();
  source.Raise();
  // Neither the removal from the copy nor its new handler reached the source.
  EXPECT_EQ(calls, std::vector<std::string>{"kept"});
}

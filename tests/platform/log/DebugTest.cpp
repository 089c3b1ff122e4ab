/*
 * Checks how Debug passes a line on to its outlets: stderr, the registered callbacks and the log
 * file. The switches, the callbacks and the file belong to Debug itself and outlast a test, so
 * each test puts back what it changed. Where stderr is compared, it is redirected just before the
 * logging call and read back before the checks. LogCapture serves as the callback where a test
 * only needs to know what arrived.
 */
#include "platform/log/Debug.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/fs/ScratchDir.h"
#include "platform/log/LogCapture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// One row per log function, with what its line must look like at the outlets. Stack traces are
// compared only as empty or not empty, since their text depends on the call site.
struct KindCase {
  void (*log)(std::string_view);
  LogType type;
  const char* stderrPrefix;
  bool carriesStackTrace;
};

// Plain logs and warnings carry no stack trace, the other three kinds do. Two tests loop over this
// table, so a row added here is covered by both.
const KindCase kKinds[] = {
    {&Debug::Log, LogType::Log, "[Log] ", false},
    {&Debug::LogWarning, LogType::Warning, "[Warning] ", false},
    {&Debug::LogError, LogType::Error, "[Error] ", true},
    {&Debug::LogException, LogType::Exception, "[Exception] ", true},
    {&Debug::LogAssertion, LogType::Assert, "[Assert] ", true},
};

TEST(Debug, EachKindReachesCallbacksAndStderrAsItsOwnKind) {
  for (const KindCase& kind : kKinds) {
    SCOPED_TRACE(kind.stderrPrefix);
    // Stderr stays on because its text is compared below. The capture is made anew on each pass,
    // so it holds the line of this kind alone.
    LogCapture capture(/*quietStderr=*/false);
    ::testing::internal::CaptureStderr();
    kind.log("coins: 100");
    // Ends the redirection before a check can leave the test, since GoogleTest allows only one
    // stderr capture at a time.
    const std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(err, std::string(kind.stderrPrefix) + "coins: 100\n");
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message, "coins: 100");
    EXPECT_EQ(lines[0].type, kind.type);
    EXPECT_EQ(!lines[0].stackTrace.empty(), kind.carriesStackTrace);
  }
}

TEST(Debug, HeldBackLogLinesStillReachTheCallbacksAndTheFileButNotStderr) {
  ScratchDir dir;
  ASSERT_TRUE(Debug::SetLogFile(dir / "game.log"));
  Debug::SetStderrShowsLogs(false);
  std::string expectedFile;
  for (const KindCase& kind : kKinds) {
    SCOPED_TRACE(kind.stderrPrefix);
    LogCapture capture(/*quietStderr=*/false);
    ::testing::internal::CaptureStderr();
    kind.log("spin 7");
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Only the Log kind is held back from stderr; the other four still print.
    EXPECT_EQ(err, kind.type == LogType::Log ? "" : std::string(kind.stderrPrefix) + "spin 7\n");
    EXPECT_EQ(capture.Lines().size(), 1u);
    expectedFile += std::string(kind.stderrPrefix) + "spin 7\n";
  }
  // Both settings would carry over into later tests. Closing the file also has to come before it
  // is read, so that the result does not depend on when lines are flushed.
  Debug::SetStderrShowsLogs(true);
  Debug::SetLogFile({});
  EXPECT_EQ(ScratchDir::ReadFile(dir / "game.log"), expectedFile);
}

TEST(Debug, StderrCanBeSwitchedOff) {
  Debug::SetStderrEnabled(false);
  ::testing::internal::CaptureStderr();
  // This switch silences errors too, while SetStderrShowsLogs holds back plain logs only.
  Debug::LogError("hidden");
  const std::string err = ::testing::internal::GetCapturedStderr();
  Debug::SetStderrEnabled(true);
  EXPECT_THAT(err, IsEmpty());
}

TEST(Debug, CallbacksRunInRegistrationOrderUntilRemoved) {
  Debug::SetStderrEnabled(false);
  // The callbacks hold this vector by reference, so both must be removed before it goes out of
  // scope.
  std::vector<std::string> calls;
  const int first =
      Debug::AddLogCallback([&](const std::string& m, const std::string&, LogType) { calls.push_back("first " + m); });
  const int second =
      Debug::AddLogCallback([&](const std::string& m, const std::string&, LogType) { calls.push_back("second " + m); });
  Debug::Log("a");
  Debug::RemoveLogCallback(first);
  Debug::Log("b");
  Debug::RemoveLogCallback(second);
  Debug::Log("c");
  Debug::SetStderrEnabled(true);
  EXPECT_THAT(calls, ElementsAre("first a", "second a", "second b"));
}

TEST(Debug, CallbackMayRemoveItselfAndOthersWhileALineIsDelivered) {
  Debug::SetStderrEnabled(false);
  std::vector<std::string> calls;
  int self = 0;
  int later = 0;
  // Both ids are captured by reference because neither is known when the lambda is created. They
  // are set by the time the first line arrives.
  self = Debug::AddLogCallback([&](const std::string& m, const std::string&, LogType) {
    calls.push_back("self " + m);
    Debug::RemoveLogCallback(self);
    Debug::RemoveLogCallback(later);
  });
  later =
      Debug::AddLogCallback([&](const std::string& m, const std::string&, LogType) { calls.push_back("later " + m); });
  // The first callback removes the second before its turn, so the second does not even see "a",
  // and "b" finds no callback left.
  Debug::Log("a");
  Debug::Log("b");
  Debug::SetStderrEnabled(true);
  EXPECT_THAT(calls, ElementsAre("self a"));
}

TEST(Debug, LineLoggedFromACallbackGoesToStderrButNotBackToCallbacks) {
  LogCapture capture(/*quietStderr=*/false);
  // If its warning came back to the callbacks, this one would answer its own echo without end.
  const int echo = Debug::AddLogCallback(
      [](const std::string& m, const std::string&, LogType) { Debug::LogWarning("echo of " + m); });
  ::testing::internal::CaptureStderr();
  Debug::Log("spin");
  const std::string err = ::testing::internal::GetCapturedStderr();
  Debug::RemoveLogCallback(echo);

  EXPECT_EQ(err, "[Log] spin\n[Warning] echo of spin\n");
  const auto lines = capture.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].message, "spin");
}

TEST(Debug, ThrowingCallbackDoesNotKeepTheLineFromOthers) {
  LogCapture capture;
  const int thrower =
      Debug::AddLogCallback([](const std::string&, const std::string&, LogType) { throw std::runtime_error("boom"); });
  // Registered after the thrower, while capture was registered before it, so both sides of the
  // throwing callback are checked.
  LogCapture after;
  Debug::Log("still delivered");
  Debug::RemoveLogCallback(thrower);
  EXPECT_EQ(capture.Size(), 1u);
  EXPECT_EQ(after.Size(), 1u);
}

// Delivery is serialised: a callback that is not thread-safe itself still sees every line of
// every thread, one at a time, and one that logs from a worker thread does not deadlock.
TEST(Debug, LinesFromManyThreadsAreDeliveredOneAtATime) {
  Debug::SetStderrEnabled(false);
  constexpr int kThreads = 8;
  constexpr int kLinesEach = 400;
  // A plain int is enough only because deliveries do not overlap. If they did, increments could be
  // lost and the total would fall short.
  int unguardedCount = 0;
  std::atomic<int> inside{0};
  std::atomic<bool> overlapped{false};
  const int id = Debug::AddLogCallback([&](const std::string& m, const std::string&, LogType) {
    // fetch_add returns the count before the addition, so anything but 0 means another delivery is
    // still inside.
    if (inside.fetch_add(1) != 0) overlapped = true;
    ++unguardedCount;
    if (m == "nested") Debug::Log("from inside");
    inside.fetch_sub(1);
  });
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([] {
      // 8 of the 400 indices are divisible by 50, so 64 lines in all make the callback log again.
      // Those inner lines are not delivered to it, and the count stays at exactly 8 * 400 = 3200.
      for (int i = 0; i < kLinesEach; ++i) Debug::Log(i % 50 == 0 ? "nested" : "line");
    });
  }
  // Joining first ensures that no line is still under way when the callback is removed and the
  // counter is read.
  for (auto& thread : threads) thread.join();
  Debug::RemoveLogCallback(id);
  Debug::SetStderrEnabled(true);
  EXPECT_FALSE(overlapped);
  EXPECT_EQ(unguardedCount, kThreads * kLinesEach);
}

TEST(Debug, LogFileReceivesLinesUntilClosed) {
  ScratchDir dir;
  Debug::SetStderrEnabled(false);
  ASSERT_TRUE(Debug::SetLogFile(dir / "game.log"));
  Debug::Log("one");
  Debug::LogWarning("two");
  // An empty path closes the file and counts as success.
  ASSERT_TRUE(Debug::SetLogFile({}));
  Debug::Log("not in the file");
  ASSERT_TRUE(Debug::SetLogFile(dir / "game.log"));  // appends
  Debug::LogError("three");
  Debug::SetLogFile({});
  Debug::SetStderrEnabled(true);
  EXPECT_EQ(ScratchDir::ReadFile(dir / "game.log"), "[Log] one\n[Warning] two\n[Error] three\n");
}

TEST(Debug, UnopenableLogFileIsReportedAndRefused) {
  ScratchDir dir;
  LogCapture capture(/*quietStderr=*/false);
  ::testing::internal::CaptureStderr();
  // The folder does not exist and SetLogFile does not create it. The refusal is itself logged as
  // an error, so it reaches both stderr and the capture.
  const bool opened = Debug::SetLogFile(dir / "missing-folder" / "game.log");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(opened);
  EXPECT_THAT(err, HasSubstr("[Error] Debug: cannot open the log file"));
  EXPECT_EQ(capture.Count(LogType::Error), 1u);
}

}  // namespace

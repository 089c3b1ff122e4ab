/*
 * Tests the on-screen log console by logging through Debug, running frames and reading back what a
 * recording GUI was asked to draw. The fixture connects that GUI to the engine as presenter, so a
 * frame both updates the console and records its labels, buttons and window. Answers of the GUI,
 * such as a clicked button or a moved window, are set beforehand and take effect in the next
 * frame. Input, the font size and the stderr switch are static, so the fixture restores them
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "debug/Console.h"
#include "debug/StoreTest.h"
#include "debug/support/RecordingGui.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputSimulator.h"
#include "platform/render/Screen.h"

namespace {

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Reduces entries to their text, so a list can be compared in one line and a failure prints
// readable strings.
std::vector<std::string> Messages(const std::vector<Console::Log>& entries) {
  std::vector<std::string> messages;
  for (const auto& entry : entries) messages.push_back(entry.message);
  return messages;
}

class ConsoleTest : public testing::Test {
protected:
  ConsoleTest() {
    Input::Reset();
    // Set before the console is created, because the window's starting rectangle is worked out
    // from the screen size.
    Screen::SetSize(800, 600);
    // The tests log errors on purpose; without this they would clutter the test output. The
    // destructor switches it on again.
    Debug::SetStderrEnabled(false);
    engine.SetPresenter(&presenter);
    console = &GameObject::Create("Console").AddComponent<Console>();
  }
  ~ConsoleTest() override {
    Debug::SetStderrEnabled(true);
    DebugGui::SetFontSize(DebugGui::kDefaultFontSize);
    Input::Reset();
  }

  void LogLines(const std::vector<std::string>& lines) {
    for (const auto& line : lines) Debug::Log(line);
  }
  // The labels of the list, as the last frame drew them.
  std::vector<std::string> ShownMessages() const { return gui.TextsOf("Label"); }

  Engine engine;
  RecordingGuiBackend gui;
  // Declared after the GUI it refers to, since members are constructed in this order.
  RecordingGuiPresenter presenter{gui};
  Console* console = nullptr;
};

TEST_F(ConsoleTest, RecordsEveryKindButWarningsWithTheirStackTraces) {
  Debug::Log("plain");
  Debug::LogWarning("careful");
  Debug::LogError("broken");
  Debug::LogAssertion("asserted");
  Debug::LogException("thrown");

  const auto entries = console->logs();
  // Four of the five lines remain, in the order they were logged; the indices below count without
  // the warning, so entry 1 is the error.
  EXPECT_EQ(Messages(entries), (std::vector<std::string>{"plain", "broken", "asserted", "thrown"}));
  // A plain log carries no stack trace, while the error does.
  EXPECT_TRUE(entries[0].stackTrace.empty());
  EXPECT_FALSE(entries[1].stackTrace.empty());
  EXPECT_EQ(entries[1].type, LogType::Error);
}

TEST_F(ConsoleTest, WarningsNeverAppearAndTheirColourIsNeverDrawn) {
  console->show = true;
  Debug::LogWarning("careful");
  // Calls the handler directly, so the filter must sit in the handler itself and not merely in how
  // it is subscribed.
  console->HandleLog("direct", "", LogType::Warning);
  Debug::Log("fine");
  engine.Frame();

  EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"fine"}));
  for (const auto& label : gui.Of("Label")) {
    EXPECT_NE(label.color, Console::LogTypeColor(LogType::Warning));
  }
}

TEST_F(ConsoleTest, EachKindIsDrawnInItsColour) {
  console->show = true;
  Debug::LogError("e");
  Debug::LogAssertion("a");
  Debug::Log("l");
  Debug::LogException("x");
  engine.Frame();

  const auto labels = gui.Of("Label");
  ASSERT_EQ(labels.size(), 4u);
  EXPECT_EQ(labels[0].color, kRed);
  // Assertions share white with plain lines; only errors and exceptions are red.
  EXPECT_EQ(labels[1].color, kWhite);
  EXPECT_EQ(labels[2].color, kWhite);
  EXPECT_EQ(labels[3].color, kRed);
}

struct CollapseCase {
  const char* name;
  std::vector<std::string> logged;
  std::vector<std::string> collapsed;
  // GoogleTest finds this by argument type and prints the case name in failures instead of the
  // bytes of the struct.
  friend void PrintTo(const CollapseCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class ConsoleCollapseTest : public testing::TestWithParam<CollapseCase> {};

TEST_P(ConsoleCollapseTest, HidesOnlyImmediateRepeats) {
  std::vector<Console::Log> entries;
  for (const auto& message : GetParam().logged) entries.push_back({message, "", LogType::Log});
  // Each entry is compared with the one just before it, so A, A, B, A becomes A, B, A: the last A
  // stays because B stands between. Comparison is exact, so "a" and "a " both remain.
  EXPECT_EQ(Messages(Console::VisibleLogs(entries, true)), GetParam().collapsed);
  // With collapsing off, the full list comes back, repeats included.
  EXPECT_EQ(Messages(Console::VisibleLogs(entries, false)), GetParam().logged);
}

INSTANTIATE_TEST_SUITE_P(Lists, ConsoleCollapseTest,
                         testing::Values(CollapseCase{"Empty", {}, {}},
                                         CollapseCase{"RepeatThenReturn", {"A", "A", "B", "A"}, {"A", "B", "A"}},
                                         CollapseCase{"AllSame", {"A", "A", "A"}, {"A"}},
                                         CollapseCase{"CaseMatters", {"A", "a", "a "}, {"A", "a", "a "}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ConsoleTest, TheCollapseToggleChangesWhatTheListShows) {
  console->show = true;
  LogLines({"A", "A", "B", "A"});
  // The recording GUI will report the toggle as on from now on, so the second frame below keeps
  // collapse set.
  gui.toggleAnswers["Collapse"] = true;
  engine.Frame();  // the list is drawn before the toggle: this frame still shows all four
  EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"A", "A", "B", "A"}));
  EXPECT_TRUE(console->collapse);

  engine.Frame();
  EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"A", "B", "A"}));
  EXPECT_EQ(console->logs().size(), 4u) << "collapse hides, it does not drop";
}

TEST_F(ConsoleTest, ClearEmptiesTheListFromTheButtonOrTheCall) {
  console->show = true;
  LogLines({"one", "two"});
  gui.click.insert("Clear");
  engine.Frame();
  // The click is handled within the same frame, so the entries are gone as soon as it ends.
  EXPECT_TRUE(console->logs().empty());

  // The simulated click would otherwise repeat in the next frame and clear "three" as well.
  gui.click.clear();
  LogLines({"three"});
  engine.Frame();
  EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"three"}));
  console->ClearLogs();
  EXPECT_TRUE(console->logs().empty());
}

TEST_F(ConsoleTest, SpaceFlipsTheWindowOnEachPress) {
  // The window starts hidden, and a hidden window draws nothing.
  engine.Frame();
  EXPECT_TRUE(gui.Of("Window").empty());

  InputSimulator::PressKey(KeyCode::Space);
  engine.Frame();
  EXPECT_TRUE(console->show);
  engine.Frame();  // held, not pressed again
  EXPECT_TRUE(console->show);
  EXPECT_EQ(gui.TextsOf("Window"), (std::vector<std::string>{"123456 Console"}));

  // The release gets a frame of its own, so that the next press is seen as a new one and not as
  // the key still being held.
  InputSimulator::ReleaseKey(KeyCode::Space);
  engine.Frame();
  InputSimulator::PressKey(KeyCode::Space);
  engine.Frame();
  EXPECT_FALSE(console->show);
  EXPECT_TRUE(gui.Of("Window").empty());
}

TEST_F(ConsoleTest, ThreeMovingFingersFlipTheWindowEveryFrameTheyMove) {
  InputSimulator::BeginTouch(1, {10, 10});
  InputSimulator::BeginTouch(2, {20, 10});
  InputSimulator::BeginTouch(3, {30, 10});
  // In this frame the touches are new and have not moved, so three fingers on the screen are not
  // enough.
  engine.Frame();
  EXPECT_FALSE(console->show) << "fingers that only went down do not count";

  auto moveAll = [](float y) {
    InputSimulator::MoveTouch(1, {10, y});
    InputSimulator::MoveTouch(2, {20, y});
    InputSimulator::MoveTouch(3, {30, y});
  };
  // A gesture is not remembered between frames: the first frame of movement opens the window and
  // the second closes it again.
  moveAll(40);
  engine.Frame();
  EXPECT_TRUE(console->show);
  moveAll(80);
  engine.Frame();
  EXPECT_FALSE(console->show);

  // The third finger is still down but has not moved in this frame, so just two of the three
  // count.
  InputSimulator::MoveTouch(1, {10, 120});
  InputSimulator::MoveTouch(2, {20, 120});
  engine.Frame();
  EXPECT_FALSE(console->show) << "one finger held still";
}

TEST_F(ConsoleTest, TwoOrFourMovingFingersDoNothing) {
  // One less and one more than three; the check is for exactly three fingers, not for at least
  // three.
  for (int fingers : {2, 4}) {
    for (int id = 1; id <= fingers; ++id) InputSimulator::BeginTouch(id, {10.0f * id, 10});
    engine.Frame();
    for (int id = 1; id <= fingers; ++id) InputSimulator::MoveTouch(id, {10.0f * id, 50});
    engine.Frame();
    EXPECT_FALSE(console->show) << fingers << " fingers";
    // Lifts the fingers and runs a frame, so the round with four starts from a clean state and
    // reuses the ids 1 and 2.
    for (int id = 1; id <= fingers; ++id) InputSimulator::EndTouch(id, {10.0f * id, 50});
    engine.Frame();
  }
}

TEST_F(ConsoleTest, TheWindowStartsInsideTheMarginAndKeepsWhereTheUserMovedIt) {
  // A margin of 20 on each side of the 800 x 600 screen: 800 - 40 = 760 wide and 600 - 40 = 560
  // high.
  EXPECT_EQ(console->windowRect, (Rect{20, 20, 760, 560}));
  console->show = true;
  gui.windowMovedTo = Rect{50, 60, 300, 200};
  engine.Frame();
  // The frame is drawn with the old rectangle; the one returned by the GUI is stored and applies
  // from the next frame.
  EXPECT_EQ(gui.Of("Window").at(0).rect, (Rect{20, 20, 760, 560}));
  EXPECT_EQ(console->windowRect, (Rect{50, 60, 300, 200}));
  EXPECT_EQ(console->scrollPosition.y, 7.0f) << "the scroll view's offset is kept";
}

TEST_F(ConsoleTest, ControlsUseThePlatformFontSizeAndLeaveTheGuiFontAsItWas) {
  EXPECT_EQ(Console::StylelabelType(DevicePlatform::Android).fontSize, 50.0f);
  EXPECT_EQ(Console::StyleButtonType(DevicePlatform::IPhone).fontSize, 50.0f);
  EXPECT_EQ(Console::StylelabelType(DevicePlatform::Desktop).fontSize, 15.0f);
  EXPECT_EQ(Console::StyleButtonType(DevicePlatform::Desktop).fontSize, 15.0f);

  console->show = true;
  Debug::Log("line");
  // 22 is neither of the console's own sizes, 15 and 50, so finding it again after the frame
  // proves that the size was put back.
  DebugGui::SetFontSize(22.0f);
  engine.Frame();
  // Asks for the style without naming a platform, so the test holds on whichever one it runs.
  const float expected = Console::StylelabelType().fontSize;
  EXPECT_EQ(gui.Of("Label").at(0).fontSize, expected);
  EXPECT_EQ(gui.Of("Button").at(0).fontSize, Console::StyleButtonType().fontSize);
  EXPECT_EQ(DebugGui::fontSize(), 22.0f);
}

TEST_F(ConsoleTest, DisablingStopsCollectingAndKeepsWhatWasCollected) {
  Debug::Log("before");
  console->SetEnabled(false);
  // A line logged while the console is disabled is lost to it; enabling it later does not bring
  // the line back.
  Debug::Log("while off");
  EXPECT_EQ(Messages(console->logs()), (std::vector<std::string>{"before"}));

  console->SetEnabled(true);
  Debug::Log("after");
  EXPECT_EQ(Messages(console->logs()), (std::vector<std::string>{"before", "after"}));
}

TEST_F(ConsoleTest, LinesFromWorkerThreadsAreAllKept) {
  console->show = true;
  constexpr int kThreads = 4;
  constexpr int kLinesEach = 200;
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([] {
      for (int i = 0; i < kLinesEach; ++i) Debug::Log("worker line");
    });
  }
  // Frames run on this thread while the workers append, so reading the list for drawing and adding
  // to it overlap.
  for (int frame = 0; frame < 5; ++frame) engine.Frame();  // drawing while they log
  // The count is reliable only after all workers have finished; 4 threads with 200 lines each make
  // 800 entries.
  for (auto& worker : workers) worker.join();
  EXPECT_EQ(console->logs().size(), static_cast<size_t>(kThreads * kLinesEach));
}

TEST_F(ConsoleTest, StoreTestClearsTheConsoleWhereverItLives) {
  // Marks the console to outlive scene changes, so the lookup in StoreTest must also find an
  // object kept that way.
  DontDestroyOnLoad(console->gameObject());
  auto& store = GameObject::Create("StoreTest").AddComponent<StoreTest>();
  Debug::Log("line");
  store.ShowConsole();
  EXPECT_TRUE(console->logs().empty());
}

TEST_F(ConsoleTest, StoreTestWithoutAConsoleOnlySaysSo) {
  // From here on the fixture's console pointer must not be used, as its object is destroyed.
  DestroyImmediate(console->gameObject());
  std::vector<std::string> lines;
  const int id = Debug::AddLogCallback([&](const std::string& m, const std::string&, LogType) { lines.push_back(m); });
  GameObject::Create("StoreTest").AddComponent<StoreTest>().ShowConsole();
  // Removed before the assertions, because the callback refers to the local vector and a failing
  // ASSERT would return early.
  Debug::RemoveLogCallback(id);
  // Exactly one line is expected: the missing console is reported once and nothing else is logged.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("no Console"), std::string::npos);
}

}  // namespace

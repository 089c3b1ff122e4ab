/*
 * Checks the debug GUI layer against a backend that records calls instead of drawing. Each test
 * runs its GUI code between BeginFrame and EndFrame, then compares the recorded Begin and End
 * calls and the messages logged. The main rule under test is that the backend sees properly nested
 * pairs even when the GUI code forgets an End or calls one too many.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/DebugGui.h"
#include "platform/gui/DebugGuiBackend.h"
#include "platform/log/Debug.h"

namespace {

// Writes every call it receives into a journal; its Button "is clicked" when labelled "hit".
class JournalBackend final : public DebugGuiBackend {
public:
  std::vector<std::string> journal;
  float fontSize = 0.0f;

  Rect BeginWindow(int id, std::string_view, const Rect& rect) override {
    journal.push_back("BeginWindow" + std::to_string(id));
    return {rect.x + 5, rect.y, rect.width, rect.height};  // as if dragged 5 px right
  }
  void EndWindow() override { journal.push_back("EndWindow"); }
  void BeginArea(const Rect&, const GuiStyle&) override { journal.push_back("BeginArea"); }
  void EndArea() override { journal.push_back("EndArea"); }
  // Moves the caller's scroll position through the reference, so a test can see that the change
  // gets back to it.
  void BeginScrollView(Vector2& scroll, const Vector2&, bool, bool) override {
    journal.push_back("BeginScrollView");
    scroll.y += 10;
  }
  void EndScrollView() override { journal.push_back("EndScrollView"); }
  void BeginGroup(bool horizontal, const GuiStyle&) override { journal.push_back(horizontal ? "BeginH" : "BeginV"); }
  void EndGroup() override { journal.push_back("EndGroup"); }
  void Label(std::string_view text, const Color&) override { journal.push_back("Label " + std::string(text)); }
  // Button, Toggle and TextField leave no journal entry; tests see them through their return
  // values, and the journal stays a record of nesting.
  bool Button(std::string_view text, float, float) override { return text == "hit"; }
  // Flips the value, as if clicked on every call.
  bool Toggle(bool value, std::string_view) override { return !value; }
  bool TextField(std::string& text, float, float) override {
    text += "!";
    return true;
  }
  void SetFontSize(float pixels) override { fontSize = pixels; }
};

struct DebugGuiTest : ::testing::Test {
  DebugGuiTest() {
    // The callback captures this fixture, so it has to be removed before the fixture is gone.
    logId = Debug::AddLogCallback([this](const std::string& m, const std::string&, LogType) { log.push_back(m); });
  }
  ~DebugGuiTest() override {
    // Closes a frame that a test may have left open while the backend still exists; members are
    // destroyed only after this body.
    DebugGui::EndFrame();
    // The font size outlives a frame and the fixture, so it is put back for the next test.
    DebugGui::SetFontSize(DebugGui::kDefaultFontSize);
    Debug::RemoveLogCallback(logId);
  }
  void Frame(const std::function<void()>& gui) {
    DebugGui::BeginFrame(backend);
    gui();
    DebugGui::EndFrame();
  }

  JournalBackend backend;
  std::vector<std::string> log;
  int logId = 0;
};

TEST_F(DebugGuiTest, OutsideAFrameNothingIsDrawnAndValuesPassThrough) {
  bool ran = false;
  const Rect rect{10, 20, 300, 200};
  // With no frame open the window returns the rectangle unchanged and does not run its contents.
  EXPECT_EQ(DebugGui::Window(1, "w", rect, [&] { ran = true; }), rect);
  EXPECT_FALSE(ran);
  EXPECT_FALSE(DebugGui::Button("hit"));
  EXPECT_TRUE(DebugGui::Toggle(true, "t"));
  EXPECT_EQ(DebugGui::TextField("abc"), "abc");
  // A stray End is ignored silently here, whereas inside a frame it is logged.
  DebugGui::EndHorizontal();
  EXPECT_TRUE(backend.journal.empty());
  EXPECT_TRUE(log.empty());
}

TEST_F(DebugGuiTest, ControlsReportWhatTheBackendSaw) {
  Frame([] {
    Vector2 scroll{0, 0};
    const Rect moved = DebugGui::Window(7, "w", {0, 0, 100, 100}, [&] {
      DebugGui::BeginScrollView(scroll, {50, 50});
      EXPECT_TRUE(DebugGui::Button("hit"));
      EXPECT_FALSE(DebugGui::Button("miss"));
      // The backend flips true to false, which shows that its answer is returned and not the value
      // passed in.
      EXPECT_FALSE(DebugGui::Toggle(true, "t"));
      EXPECT_EQ(DebugGui::TextField("abc"), "abc!");
      DebugGui::EndScrollView();
    });
    // The window started at x = 0 and the backend shifted it by 5.
    EXPECT_EQ(moved.x, 5.0f);
    EXPECT_EQ(scroll.y, 10.0f);
  });
  EXPECT_EQ(backend.journal,
            (std::vector<std::string>{"BeginWindow7", "BeginScrollView", "EndScrollView", "EndWindow"}));
}

// One wrong use of the GUI, with the backend calls that a single frame of it should produce.
struct MisuseCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  std::function<void()> gui;
  std::vector<std::string> journal;
};

class DebugGuiMisuse : public DebugGuiTest, public ::testing::WithParamInterface<MisuseCase> {};

TEST_P(DebugGuiMisuse, KeepsTheBackendBalancedAndLogsOnce) {
  Frame(GetParam().gui);
  // The second frame shows that nothing left open leaks out of the first, and that the repeated
  // misuse adds no second message.
  Frame(GetParam().gui);
  std::vector<std::string> twice = GetParam().journal;
  twice.insert(twice.end(), GetParam().journal.begin(), GetParam().journal.end());
  EXPECT_EQ(backend.journal, twice);
  EXPECT_EQ(log.size(), 1u) << "the same misuse is reported once";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DebugGuiMisuse,
    ::testing::Values(MisuseCase{"StrayEnd", [] { DebugGui::EndHorizontal(); }, {}},
                      MisuseCase{"OpenAtWindowEnd",
                                 [] { DebugGui::Window(1, "w", {}, [] { DebugGui::BeginVertical(); }); },
                                 {"BeginWindow1", "BeginV", "EndGroup", "EndWindow"}},
                      MisuseCase{"EndAreaClosesWhatIsOpenInside",
                                 [] {
                                   DebugGui::BeginArea({});
                                   DebugGui::BeginHorizontal();
                                   // The horizontal group is still open, so it must be closed
                                   // first; the backend gets EndGroup before EndArea.
                                   DebugGui::EndArea();
                                 },
                                 {"BeginArea", "BeginH", "EndGroup", "EndArea"}},
                      MisuseCase{"OpenAtFrameEnd", [] { DebugGui::BeginArea({}); }, {"BeginArea", "EndArea"}},
                      MisuseCase{"EndInsideAWindowLeavesOuterAreasAlone",
                                 [] {
                                   DebugGui::BeginArea({});
                                   // The area was opened outside this window, so the EndArea
                                   // inside it closes nothing. The one after the window then finds
                                   // the area still open and closes it.
                                   DebugGui::Window(2, "w", {}, [] { DebugGui::EndArea(); });
                                   DebugGui::EndArea();
                                 },
                                 {"BeginArea", "BeginWindow2", "EndWindow", "EndArea"}}),
    [](const ::testing::TestParamInfo<MisuseCase>& c) { return std::string(c.param.name); });

TEST_F(DebugGuiTest, FontSizeIsClampedAndKeptAcrossFrames) {
  Frame([] { DebugGui::SetFontSize(500.0f); });
  // 500 is above the upper limit and is cut to 96.
  EXPECT_EQ(DebugGui::fontSize(), 96.0f);
  // Cleared so that the 96 seen below must have been sent again by the next frame, not left over
  // from the last one.
  backend.fontSize = 0.0f;
  Frame([] {});
  EXPECT_EQ(backend.fontSize, 96.0f);
}

}  // namespace

/*
 * Collects log lines through a debug callback that is registered while the component is enabled,
 * and lists them in a debug GUI window. Lines enter in HandleLog; at each draw ConsoleWindow takes
 * a copy through logs() and filters it with VisibleLogs. Update toggles the show flag, and while
 * it is off OnGUI draws nothing although lines are still collected.
 */
#include "debug/Console.h"

#include <algorithm>

#include "platform/gui/DebugGui.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace {

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};

constexpr float kPhoneFontSize = 50.0f;
constexpr float kDesktopFontSize = 15.0f;

float FontSizeFor(DevicePlatform platform) { return IsPhone(platform) ? kPhoneFontSize : kDesktopFontSize; }

// Puts the debug GUI's font size back when the console is done drawing, so other debug
// panels keep theirs.
class FontSizeRestorer {
public:
  FontSizeRestorer() : saved_(DebugGui::fontSize()) {}
  ~FontSizeRestorer() { DebugGui::SetFontSize(saved_); }
  FontSizeRestorer(const FontSizeRestorer&) = delete;
  FontSizeRestorer& operator=(const FontSizeRestorer&) = delete;

private:
  float saved_;
};

}  // namespace

const std::array<Color, 5>& Console::logTypeColors() {
  // Same order as LogType: Error, Assert, Warning, Log, Exception.
  static const std::array<Color, 5> colors{kRed, kWhite, kYellow, kWhite, kRed};
  return colors;
}

// at() throws std::out_of_range for a value outside the five kinds.
Color Console::LogTypeColor(LogType type) { return logTypeColors().at(static_cast<size_t>(type)); }

void Console::HandleLog(const std::string& message, const std::string& stackTrace, LogType type) {
  if (type == LogType::Warning) return;
  std::lock_guard lock(logsGuard_);
  logs_.push_back({message, stackTrace, type});
}

void Console::ClearLogs() {
  std::lock_guard lock(logsGuard_);
  logs_.clear();
}

std::vector<Console::Log> Console::logs() const {
  std::lock_guard lock(logsGuard_);
  return logs_;
}

std::vector<Console::Log> Console::VisibleLogs(const std::vector<Log>& entries, bool collapse) {
  std::vector<Log> visible;
  visible.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    // Compares with the previous entry of the full list: messages A, A, B, A come out as A, B, A.
    // Kind and stack trace are not compared, so the first line of a run sets its colour.
    if (collapse && i > 0 && entries[i].message == entries[i - 1].message) continue;
    visible.push_back(entries[i]);
  }
  return visible;
}

Console::ControlStyle Console::StylelabelType(DevicePlatform platform) { return {FontSizeFor(platform)}; }

Console::ControlStyle Console::StyleButtonType(DevicePlatform platform) { return {FontSizeFor(platform)}; }

void Console::Awake() {
  constexpr float inset = static_cast<float>(margin);
  // A 1920 by 1080 screen gives 1880 by 1040; the max keeps a screen under 40 pixels from giving a
  // negative size.
  windowRect = {inset, inset, std::max(0.0f, static_cast<float>(Screen::width()) - 2 * inset),
                std::max(0.0f, static_cast<float>(Screen::height()) - 2 * inset)};
}

void Console::OnEnable() {
  // The callback captures this, so the id is kept for OnDisable to remove it.
  logCallbackId_ = Debug::AddLogCallback([this](const std::string& message, const std::string& stackTrace,
                                                LogType type) { HandleLog(message, stackTrace, type); });
}

void Console::OnDisable() {
  // Returns only once no line is being handed to us, so a worker thread cannot reach a
  // console that is going away.
  Debug::RemoveLogCallback(logCallbackId_);
  logCallbackId_ = 0;
}

bool Console::ThreeFingersMoving() {
  if (Input::touchCount() != 3) return false;
  for (int i = 0; i < 3; ++i) {
    // One resting finger is enough to reject the gesture for this frame.
    if (Input::GetTouch(i).phase != TouchPhase::Moved) return false;
  }
  return true;
}

void Console::Update() {
  if (Input::GetKeyDown(KeyCode::Space) || ThreeFingersMoving()) show = !show;
}

void Console::OnGUI() {
  if (!show) return;
  // Restores the size on leaving the function, after ConsoleWindow has changed it for the list and
  // the buttons.
  const FontSizeRestorer restoreFont;
  windowRect = DebugGui::Window(kWindowId, "Console", windowRect, [this] { ConsoleWindow(kWindowId); });
}

float Console::ListHeight(float fontSize) const {
  // Leaves room for the title bar and the button row below the list.
  const float reserved = 3.0f * fontSize + 40.0f;
  // At font size 15 the list is 85 shorter than the window, at 50 it is 190 shorter; a very low
  // window still leaves one font size of height.
  return std::max(fontSize, windowRect.height - reserved);
}

void Console::ConsoleWindow(int /*windowID*/) {
  const std::vector<Log> visible = VisibleLogs(logs(), collapse);

  const ControlStyle label = StylelabelType();
  DebugGui::SetFontSize(label.fontSize);
  DebugGui::BeginScrollView(scrollPosition, {0.0f, ListHeight(label.fontSize)});
  for (const Log& entry : visible) DebugGui::Label(entry.message, LogTypeColor(entry.type));
  DebugGui::EndScrollView();

  DebugGui::SetFontSize(StyleButtonType().fontSize);
  DebugGui::BeginHorizontal();
  // ClearLogs takes the lock, which is not recursive, so this function must not hold it. The list
  // above was drawn from a copy and empties at the next draw.
  if (DebugGui::Button(clearLabel.text)) ClearLogs();
  collapse = DebugGui::Toggle(collapse, collapseLabel.text);
  DebugGui::EndHorizontal();
}

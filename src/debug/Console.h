#pragma once

#include <array>
#include <mutex>
#include <string>
#include <vector>

#include "debug/DevicePlatform.h"
#include "debug/GuiContent.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/log/Debug.h"
#include "platform/render/Rect.h"

// The on-screen log console. While enabled it collects the game's log lines (all but
// warnings); the Space key or a three-finger swipe shows and hides its window, which lists
// the lines coloured by kind, can hide immediate repeats and can be cleared.
//
// Log lines may arrive on any thread, so the entry list is guarded; the drawing works on a
// copy and never holds the guard while it calls into the GUI (which may log itself).
class Console : public Component {
public:
  struct Log {
    std::string message;
    std::string stackTrace;
    LogType type = LogType::Log;
    bool operator==(const Log&) const = default;
  };

  // Font size for the console's labels and buttons.
  struct ControlStyle {
    float fontSize = 0.0f;
  };

  static constexpr int margin = 20;
  static constexpr int kWindowId = 123456;

  Vector2 scrollPosition{0.0f};
  bool show = false;
  bool collapse = false;
  // Screen-sized less the margin on every side, set when the component wakes.
  Rect windowRect;
  GuiContent clearLabel{"Clear", "Clear the contents of the console."};
  GuiContent collapseLabel{"Collapse", "Hide repeated messages."};

  // Colour of each kind, indexed by LogType.
  static const std::array<Color, 5>& logTypeColors();
  static Color LogTypeColor(LogType type);

  // The log callback: records the line unless it is a warning.
  void HandleLog(const std::string& message, const std::string& stackTrace, LogType type);
  void ClearLogs();
  // A copy of the entries, oldest first.
  std::vector<Log> logs() const;

  // Draws the window's contents: the list, then the Clear button and the Collapse toggle.
  void ConsoleWindow(int windowID);

  // The entries the window lists: with collapse on, an entry whose message equals the one
  // just before it is left out (only immediate repeats).
  static std::vector<Log> VisibleLogs(const std::vector<Log>& entries, bool collapse);

  // Made anew at each use; phones read the console from further away.
  static ControlStyle StylelabelType(DevicePlatform platform = CurrentDevicePlatform());
  static ControlStyle StyleButtonType(DevicePlatform platform = CurrentDevicePlatform());

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnGUI() override;

private:
  static bool ThreeFingersMoving();
  float ListHeight(float fontSize) const;

  mutable std::mutex logsGuard_;
  std::vector<Log> logs_;
  int logCallbackId_ = 0;
};

#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"

class Console;
class DisplayTables;
class Scene;

// The developer's tools in every scene: the log console and the table viewer, on one object
// that survives scene changes (the first DebugTools wins).
//
//   F1   switches the tools on or off and stores the choice under the setting "debug_tools"
//        (1 = on), so a developer build keeps them across restarts. On: the console collects
//        the log and its window opens; Space or a three-finger swipe then shows and hides it.
//        Off: the console stops collecting and the viewer closes.
//   F2   while the tools are on, shows or hides the table viewer (loading the data tables
//        first if no scene has yet).
//
// A scene that brings its own console or viewer (the "Tables" debug scene) keeps it: the
// tools' copy stands aside while that scene is active, so there is never a second window.
class DebugTools : public Component {
public:
  static constexpr const char* kSettingKey = "debug_tools";
  static constexpr KeyCode kToolsKey = KeyCode::F1;
  static constexpr KeyCode kViewerKey = KeyCode::F2;

  static DebugTools* Instance() { return instance; }

  bool toolsOn() const { return toolsOn_; }
  void SetToolsOn(bool on);
  bool viewerShown() const { return viewerShown_; }
  void SetViewerShown(bool shown);

  Console* console() const { return console_.get(); }
  DisplayTables* viewer() const { return viewer_.get(); }

protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

private:
  void Apply();
  void NoticeSceneChange();

  static DebugTools* instance;

  Ref<Console> console_;
  Ref<DisplayTables> viewer_;
  bool toolsOn_ = false;
  bool viewerShown_ = false;
  // Whether the active scene has a console or viewer of its own.
  bool sceneHasConsole_ = false;
  bool sceneHasViewer_ = false;
  const Scene* lastActiveScene_ = nullptr;
};

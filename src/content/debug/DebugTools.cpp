/*
 * Keeps one console and one table viewer on an object that outlives scene changes. Four flags
 * decide whether they run: two hold what the user asked for, two what the active scene already
 * brings. Keys and scene changes alter the flags, and Apply turns them into component state, so it
 * has to follow each change of a flag.
 */
#include "content/debug/DebugTools.h"

#include "debug/Console.h"
#include "debug/DisplayTables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Singleton.h"
#include "platform/input/Input.h"
#include "platform/settings/Settings.h"
#include "tables/Tables.h"

DebugTools* DebugTools::instance = nullptr;

void DebugTools::Awake() {
  // A newcomer stops here, before it reads the setting or adds a second console and viewer.
  if (!ClaimSingleton<SingletonPolicy::FirstWinsDestroyNewcomer>(instance, this)) return;
  DontDestroyOnLoad(gameObject());
  toolsOn_ = Settings::GetInt(kSettingKey, 0) != 0;
  console_ = &gameObject().AddComponent<Console>();
  viewer_ = &gameObject().AddComponent<DisplayTables>();
  NoticeSceneChange();
  Apply();
}

void DebugTools::OnDestroy() { ReleaseSingleton(instance, this); }

void DebugTools::SetToolsOn(bool on) {
  toolsOn_ = on;
  // The viewer's wish is dropped too, so switching the tools on again starts with the viewer
  // closed.
  if (!on) viewerShown_ = false;
  Settings::SetInt(kSettingKey, on ? 1 : 0);
  // Has to run before the check below: enabled() is then false if the scene has its own console,
  // and the tools' window stays shut.
  Apply();
  // Switching on is meant to be seen: open the window right away.
  if (Console* log = console_.get(); log != nullptr && log->enabled()) log->show = true;
}

void DebugTools::SetViewerShown(bool shown) {
  viewerShown_ = shown && toolsOn_;
  if (viewerShown_ && Tables::Instance() == nullptr) {
    GameObject::Create("Tables").AddComponent<Tables>();
  }
  Apply();
}

void DebugTools::Update() {
  NoticeSceneChange();
  if (Input::GetKeyDown(kToolsKey)) {
    SetToolsOn(!toolsOn_);
  } else if (toolsOn_ && Input::GetKeyDown(kViewerKey)) {
    SetViewerShown(!viewerShown_);
  }
}

void DebugTools::NoticeSceneChange() {
  const Scene& active = SceneManager::GetActiveScene();
  // Comparing addresses keeps the two searches below to changes of the active scene instead of
  // every frame.
  if (&active == lastActiveScene_) return;
  lastActiveScene_ = &active;
  sceneHasConsole_ = active.FindObjectOfType<Console>(true) != nullptr;
  sceneHasViewer_ = active.FindObjectOfType<DisplayTables>(true) != nullptr;
  Apply();
}

void DebugTools::Apply() {
  if (Console* log = console_.get()) {
    const bool on = toolsOn_ && !sceneHasConsole_;
    log->SetEnabled(on);
    if (!on) log->show = false;
  }
  if (DisplayTables* tables = viewer_.get()) tables->SetEnabled(viewerShown_ && !sceneHasViewer_);
}

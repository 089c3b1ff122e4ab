#include "debug/StoreTest.h"

#include "debug/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/log/Debug.h"

void StoreTest::ShowConsole() {
  // The console may live in this scene or among the objects that survive scene changes.
  for (Scene* scene : Engine::Current()->loadedScenes()) {
    if (Console* console = scene->FindObjectOfType<Console>()) {
      console->ClearLogs();
      return;
    }
  }
  Debug::Log("StoreTest.ShowConsole: there is no Console in the loaded scenes");
}

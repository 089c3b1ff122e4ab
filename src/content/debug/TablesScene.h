#pragma once

class Scene;

// The "Tables" debug scene: the data tables, the table viewer over them, the log console
// (Space or three fingers open it, with the viewer's self-test in it) and a "Clear console"
// button bound to StoreTest.ShowConsole.
inline constexpr const char* kTablesSceneName = "Tables";

void BuildTablesScene(Scene& scene);

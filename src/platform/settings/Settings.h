#pragma once

#include <string>
#include <string_view>

class SettingsStore;

// The game's stored settings, reached from anywhere by static calls. They act on the store of
// the running engine (Engine::settings()), which the app opens on the settings file in the data
// folder and which the engine writes at the end of a frame that changed it and closes after its
// scenes, so what components store while they are torn down is kept. Each engine starts with
// an empty store of its own, so tests never see each other's values.
//
// Without a running engine (tests of pure logic) the calls use one process-wide store that is
// never opened on a file: it keeps values in memory only and says so once in the log.
// Main thread only.
class Settings {
public:
  // The store the calls below act on.
  static SettingsStore& Current();

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes pending changes now instead of at the end of the frame.
  static void Save();
};

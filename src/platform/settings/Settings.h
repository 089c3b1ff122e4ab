#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The game's stored settings: one SettingsStore (see SettingsStore.h) behind static calls, opened
// on the settings file in the data folder at start. Until Open, and after Close, it works in
// memory only and says so once in the log; Open drops such in-memory values and loads the file.
// Main thread only.
class Settings {
public:
  static void Open(const std::filesystem::path& file);
  static void Close();
  static bool IsOpen();

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();
};

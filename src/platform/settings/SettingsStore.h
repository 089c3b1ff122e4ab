#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings/SettingsFile.h"

// A typed key/value store backed by one file. Every change is written through at once, through
// AtomicFile, so a crash never loses a stored value nor leaves a half-written file. A file that
// cannot be read as a settings file is moved aside to "<file>.damaged-<yyyyMMddHHmmss>" with one
// warning, and the store starts empty. Without a file (never opened, or the damaged file could
// not be moved) the store works in memory only.
class SettingsStore {
public:
  SettingsStore() = default;
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Saves and closes the current file, then loads `file` (or starts empty when there is none).
  void Open(const std::filesystem::path& file);
  // Saves anything unsaved, then forgets the file and every value.
  void Close();
  bool IsOpen() const { return file_.has_value(); }

  // A Get of a missing key, or of a key that holds another type, returns the default.
  int GetInt(std::string_view key, int defaultValue) const;
  float GetFloat(std::string_view key, float defaultValue) const;
  std::string GetString(std::string_view key, std::string_view defaultValue) const;

  // A Set replaces the key's value and type. Values a settings file cannot hold (a float that
  // is not finite, text or a key that is not UTF-8) are refused with a log error.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file if anything changed since the last successful write. false when the write
  // failed; the values stay in memory and the next change or Save tries again.
  bool Save();

private:
  void Load(const std::filesystem::path& file);
  void SetAside(const std::filesystem::path& file, const std::string& problem);
  void Store(std::string_view key, SettingValue value);
  template <class T>
  const T* Find(std::string_view key) const;

  std::optional<std::filesystem::path> file_;
  SettingValues values_;
  bool dirty_ = false;
  bool saveFailing_ = false;
};

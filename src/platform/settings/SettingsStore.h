#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings/SettingsFile.h"

// A typed key/value store backed by one file, written through AtomicFile so that a crash never
// loses what was last written nor leaves a half-written file.
//
// Changes are coalesced: a Set or Delete only marks the store changed, and the next Flush (the
// engine's end of frame), Save or Close writes the whole file once. A burst of changes in one
// frame is one write.
//
// Opening a file first deletes the temporaries an interrupted write left beside it. A file that
// cannot be read as a settings file, or that is larger than kMaxFileBytes, is moved aside to
// "<file>.damaged-<yyyyMMddHHmmss>" with one warning (quoting at most a few hundred bytes of
// what was wrong), and the store starts empty. A readable file with some entries that cannot be
// stored (an int beyond 32 bits, an unknown type) loads the others and drops each bad one with a
// warning naming its key. Without a file (never opened, or the damaged file could not be moved)
// the store works in memory only and says so once in the log on first use.
class SettingsStore {
public:
  // Real settings are a few kilobytes; anything this large is not a file the game wrote.
  static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{1024} * 1024;

  SettingsStore() = default;
  // Writes what is unsaved, as Close does.
  ~SettingsStore();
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

  // Writes the file if anything changed since the last attempt. After a failed write it waits
  // for the next change (or Save) instead of retrying every frame against a full disk.
  void Flush();
  // Writes the file now if anything changed since the last successful write. false when the
  // write failed; the values stay in memory and the next change or Save tries again.
  bool Save();

private:
  void Load(const std::filesystem::path& file);
  void SetAside(const std::filesystem::path& file, const std::string& problem);
  void Store(std::string_view key, SettingValue value);
  void MarkChanged();
  void NoteMemoryOnly() const;
  template <class T>
  const T* Find(std::string_view key) const;

  std::optional<std::filesystem::path> file_;
  SettingValues values_;
  bool dirty_ = false;    // the values differ from the file
  bool pending_ = false;  // changed since the last write attempt
  bool saveFailing_ = false;
  mutable bool toldMemoryOnly_ = false;
};

/*
 * Holds the settings in a map in memory and mirrors them to one file. Opening fills the map from
 * the file or moves an unreadable file aside; after that, reads and changes touch only the map. A
 * change raises two flags, which Flush and Save act on by writing the whole map again. With no
 * file open, the same calls work on memory alone.
 */
#include "platform/settings/SettingsStore.h"

#include <cmath>
#include <system_error>

#include "platform/fs/AtomicFile.h"
#include "platform/fs/ReadFile.h"
#include "platform/json/Json.h"
#include "platform/log/Debug.h"
#include "platform/log/Excerpt.h"
#include "platform/time/DateTime.h"

namespace {

// Lets the JSON library decide: dumping a string that is not valid UTF-8 throws type_error.
// Checking on the way in keeps such text out of the map that is later encoded.
bool IsUtf8(std::string_view text) {
  try {
    (void)Json(std::string(text)).dump();
    return true;
  } catch (const Json::type_error&) {
    return false;
  }
}

void Refuse(std::string_view key, std::string_view why) {
  Debug::LogError("Settings: refused to store \"" + std::string(key) + "\": " + std::string(why));
}

// The message leaves the key out because its bytes are not printable text. Refuse quotes the key,
// so it is called only after this check has passed.
bool IsStorable(std::string_view key) {
  if (IsUtf8(key)) return true;
  Debug::LogError("Settings: refused a key that is not UTF-8 text");
  return false;
}

// A free name beside `file` for setting a damaged copy aside.
std::filesystem::path DamagedNameFor(const std::filesystem::path& file) {
  std::filesystem::path base = file;
  base += ".damaged-" + DateTime::Now().ToString("yyyyMMddHHmmss");
  std::filesystem::path candidate = base;
  std::error_code ec;
  // Tries base, then base-1, base-2 and so on. If the check itself fails, exists returns false and
  // the loop ends with the current candidate.
  for (int n = 1; std::filesystem::exists(candidate, ec); ++n) {
    candidate = base;
    candidate += "-" + std::to_string(n);
  }
  return candidate;
}

}  // namespace

SettingsStore::~SettingsStore() { Close(); }

void SettingsStore::Open(const std::filesystem::path& file) {
  // Saves what the previous file is still owed and empties the map, so Load can return early and
  // leave empty settings.
  Close();
  file_ = file;
  toldMemoryOnly_ = false;
  Load(file);
}

void SettingsStore::Close() {
  // Must come first, while file_ and values_ still hold what is to be written.
  Save();
  file_.reset();
  values_.clear();
  dirty_ = false;
  pending_ = false;
  saveFailing_ = false;
  toldMemoryOnly_ = false;
}

void SettingsStore::Load(const std::filesystem::path& file) {
  for (const auto& stale : AtomicFile::RemoveStaleTemporaries(file)) {
    Debug::LogWarning("Settings: removed " + stale.string() + ", left behind by an interrupted write");
  }
  std::error_code ec;
  // Does not follow links, so a link whose target is missing is not mistaken for a first start.
  const auto status = std::filesystem::symlink_status(file, ec);
  if (status.type() == std::filesystem::file_type::not_found) return;  // first start: nothing stored yet

  // Checked before reading, so that a huge file costs neither the time nor the memory to load.
  if (const auto size = std::filesystem::file_size(file, ec); !ec && size > kMaxFileBytes) {
    SetAside(file, "larger than " + std::to_string(kMaxFileBytes) + " bytes (" + std::to_string(size) + " bytes)");
    return;
  }
  const auto bytes = ReadFileBytes(file);
  if (!bytes) {
    SetAside(file, bytes.Error().ToString());
    return;
  }
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  auto decoded = DecodeSettings(text);
  if (!decoded) {
    SetAside(file, decoded.Error().ToString());
    return;
  }
  // Loading does not mark the store changed: a dropped entry stays in the file until a later
  // change is saved, which writes the file without it.
  for (const Error& dropped : decoded->dropped) {
    Debug::LogWarning("Settings: dropped a value from " + file.string() + ": " + Excerpt(dropped.ToString()));
  }
  values_ = std::move(decoded->values);
}

// Keeps the unreadable file for inspection instead of overwriting it with the next change.
void SettingsStore::SetAside(const std::filesystem::path& file, const std::string& problem) {
  const std::filesystem::path aside = DamagedNameFor(file);
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  if (!ec) {
    Debug::LogWarning("Settings: " + file.string() + " is damaged (" + Excerpt(problem) + "); moved it to " +
                      aside.string() + " and starting with empty settings");
    return;
  }
  Debug::LogError("Settings: " + file.string() + " is damaged (" + Excerpt(problem) + ") and cannot be moved aside (" +
                  ec.message() + "); settings are kept in memory only");
  // Without file_, Save returns early, so the file that could not be moved is not overwritten.
  file_.reset();
}

void SettingsStore::NoteMemoryOnly() const {
  if (file_ || toldMemoryOnly_) return;
  Debug::LogWarning("Settings: no settings file is open; values are kept in memory only");
  toldMemoryOnly_ = true;
}

// Gives null for a missing key and also for a value of another type: after SetFloat("a", 0.5f),
// GetInt("a", 3) returns 3 although HasKey("a") is true. The pointer leads into the map, so use it
// before the next change.
template <class T>
const T* SettingsStore::Find(std::string_view key) const {
  NoteMemoryOnly();
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  const int* value = Find<int>(key);
  return value != nullptr ? *value : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = Find<float>(key);
  return value != nullptr ? *value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = Find<std::string>(key);
  return value != nullptr ? *value : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) {
  if (IsStorable(key)) Store(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
  if (!IsStorable(key)) return;
  // DecodeValue rejects such numbers when loading. NaN also never equals itself, so Store would
  // see a change on every call.
  if (!std::isfinite(value)) {
    Refuse(key, "the value is not a finite number");
    return;
  }
  Store(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  if (!IsStorable(key)) return;
  if (!IsUtf8(value)) {
    Refuse(key, "the text is not UTF-8");
    return;
  }
  Store(key, std::string(value));
}

void SettingsStore::Store(std::string_view key, SettingValue value) {
  NoteMemoryOnly();
  const auto found = values_.find(key);
  // Compares type as well as value: int 1 over float 1.0 is a change, while storing the same int
  // again causes no write.
  if (found != values_.end() && found->second == value) return;
  if (found != values_.end()) {
    found->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  MarkChanged();
}

bool SettingsStore::HasKey(std::string_view key) const {
  NoteMemoryOnly();
  return values_.find(key) != values_.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
  NoteMemoryOnly();
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  MarkChanged();
}

void SettingsStore::DeleteAll() {
  NoteMemoryOnly();
  if (values_.empty()) return;
  values_.clear();
  MarkChanged();
}

// dirty_ means the map has changes not yet written; pending_ means Flush still owes an attempt.
// They part after a failed save, which leaves only dirty_ set.
void SettingsStore::MarkChanged() {
  dirty_ = true;
  pending_ = true;
}

void SettingsStore::Flush() {
  if (pending_) Save();
}

bool SettingsStore::Save() {
  // Cleared before the outcome is known, so Flush does not retry a failing write every time. The
  // next change, a direct Save or Close tries again.
  pending_ = false;
  // True means that nothing failed, which includes having no file to write to.
  if (!dirty_ || !file_) return true;
  std::error_code ec;
  if (file_->has_parent_path()) std::filesystem::create_directories(file_->parent_path(), ec);
  if (const auto written = AtomicFile::Write(*file_, EncodeSettings(values_)); !written) {
    // Once per run of failures: a full disk would otherwise log on every change.
    if (!saveFailing_) {
      Debug::LogError("Settings: cannot save (" + written.Error().ToString() + "); changes are kept in memory for now");
    }
    saveFailing_ = true;
    return false;
  }
  dirty_ = false;
  saveFailing_ = false;
  return true;
}

#include "platform/settings/Settings.h"

#include "platform/log/Debug.h"
#include "platform/settings/SettingsStore.h"

namespace {

SettingsStore& TheStore() {
  static SettingsStore store;
  return store;
}

bool gToldMemoryOnly = false;

SettingsStore& Store() {
  SettingsStore& store = TheStore();
  if (!store.IsOpen() && !gToldMemoryOnly) {
    Debug::LogWarning("Settings: no settings file is open; values are kept in memory only");
    gToldMemoryOnly = true;
  }
  return store;
}

}  // namespace

void Settings::Open(const std::filesystem::path& file) {
  TheStore().Open(file);
  gToldMemoryOnly = false;
}

void Settings::Close() {
  TheStore().Close();
  gToldMemoryOnly = false;
}

bool Settings::IsOpen() { return TheStore().IsOpen(); }

int Settings::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }

float Settings::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}

void Settings::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void Settings::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void Settings::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool Settings::HasKey(std::string_view key) { return Store().HasKey(key); }
void Settings::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Settings::DeleteAll() { Store().DeleteAll(); }
void Settings::Save() { Store().Save(); }

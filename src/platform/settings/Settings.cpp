/*
 * Forwards each static settings call to one store that is looked up afresh every time, so callers
 * need no store of their own.
 */
#include "platform/settings/Settings.h"

#include "platform/core/Engine.h"
#include "platform/settings/SettingsStore.h"

// The fallback store is built on the first call made without an engine and lasts until the process
// ends, so values set there carry over to later engineless calls. The result can change whenever
// an engine starts or ends.
SettingsStore& Settings::Current() {
  if (Engine* engine = Engine::Current()) return engine->settings();
  static SettingsStore withoutEngine;
  return withoutEngine;
}

int Settings::GetInt(std::string_view key, int defaultValue) { return Current().GetInt(key, defaultValue); }

float Settings::GetFloat(std::string_view key, float defaultValue) { return Current().GetFloat(key, defaultValue); }

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
  return Current().GetString(key, defaultValue);
}

void Settings::SetInt(std::string_view key, int value) { Current().SetInt(key, value); }
void Settings::SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
void Settings::SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
bool Settings::HasKey(std::string_view key) { return Current().HasKey(key); }
void Settings::DeleteKey(std::string_view key) { Current().DeleteKey(key); }
void Settings::DeleteAll() { Current().DeleteAll(); }
void Settings::Save() { Current().Save(); }

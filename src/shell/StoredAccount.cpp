/*
 * Saves the member's two records as one JSON object in a single setting and reads them back. Store
 * writes them under "member" and "game", and Load accepts only that shape, so the two must change
 * together.
 */
#include "shell/StoredAccount.h"

#include <string>

#include "platform/log/Debug.h"
#include "platform/settings/Settings.h"

std::optional<StoredAccount> StoredAccount::Load() {
  if (!Settings::HasKey(kKey)) return std::nullopt;
  const Result<Json> stored = ParseJson(Settings::GetString(kKey));
  if (!stored || !stored->is_object() || !stored->contains("member") || !stored->contains("game") ||
      !stored->at("member").is_object() || !stored->at("game").is_object()) {
    Debug::LogWarning(std::string("The stored account under ") + kKey + " is unreadable and is dropped.");
    // Deleting the entry keeps the same warning from coming back at every later start.
    Settings::DeleteKey(kKey);
    return std::nullopt;
  }
  StoredAccount account{stored->at("member").get<PlayerRegisterInfo>(), stored->at("game").get<GameInfo>()};
  // Cleared even if the stored text held a password, so the caller never receives one.
  account.playerInfo.password.clear();
  if (account.playerInfo.emailaddress.empty()) return std::nullopt;
  return account;
}

void StoredAccount::Store(const PlayerRegisterInfo& playerInfo, const GameInfo& gameInfo) {
  if (playerInfo.emailaddress.empty()) return;
  Json stored = Json::object();
  stored["member"] = Json(playerInfo);
  // The password is erased from the JSON copy only; the caller's record keeps it.
  stored["member"].erase("password");
  stored["game"] = Json(gameInfo);
  Settings::SetString(kKey, DumpJson(stored));
}

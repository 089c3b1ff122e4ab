#pragma once

#include <optional>

#include "net/records/AccountRecords.h"

// The last signed-in member's records, kept in the stored settings so that a scene opened
// directly (`slots --scene Slot_3X5`) plays that member's coins, level and progress. The
// password is never stored: it is cleared before writing and empty after reading.
struct StoredAccount {
  static constexpr const char* kKey = "GameManager.Account";

  PlayerRegisterInfo playerInfo;
  GameInfo gameInfo;

  // The stored records; nullopt when none are stored. Unreadable ones are logged and removed.
  static std::optional<StoredAccount> Load();
  // Stores the records of a signed-in member (one with an e-mail address); others are not kept.
  static void Store(const PlayerRegisterInfo& playerInfo, const GameInfo& gameInfo);
};

#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

// A store purchase on its way to the game server, which records it and credits its coins to the
// signed-in member once, however often it is sent: the purchase id is the store's.
struct PurchaseReceipt {
  std::string emailaddress;  // the signed-in member
  std::string purchaseid;
  std::string productid;
  int coins = 0;
};
SLOTS_JSON_RECORD(PurchaseReceipt, emailaddress, purchaseid, productid, coins)

// The server's answer: the purchase as first recorded (`repeated` when this was not the first
// time), the member's credited total (every purchase's coins so far) and balance afterwards.
struct PurchaseReceiptAnswer {
  std::string emailaddress;
  std::string purchaseid;
  std::string productid;
  int coins = 0;
  bool repeated = false;
  std::int64_t credited = 0;
  int gamepoint = 0;
};
SLOTS_JSON_RECORD(PurchaseReceiptAnswer, emailaddress, purchaseid, productid, coins, repeated, credited, gamepoint)

// The key beside a member record's own that carries a credited total: in sign-in answers (what
// the answered balance holds) and in UpdateMember requests (what the sent balance holds).
inline constexpr const char* kCreditedKey = "credited";

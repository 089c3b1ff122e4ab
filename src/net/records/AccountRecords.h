#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"

// The member's records as they travel to and from the game server: plain public fields,
// written as one compact JSON object per record, every field under its own name in the order
// declared here (also when 0 or empty), read back by name with absent keys left at their
// default and unknown keys ignored. Unset texts are written as empty strings.
//
//   std::string text = DumpJson(Json(record));
//   Result<GameInfo> read = ParseJsonRecord<GameInfo>(text);

// A member's account record.
struct PlayerRegisterInfo {
  std::string firstname;
  std::string lastname;
  std::string nickname;      // shown in the lobby
  std::string emailaddress;  // identifies the member in every request
  std::string password;      // request body only; never logged
  std::string googleid;
  std::string facebookid;
  std::string country;
  int gender = 0;  // 1 = male, 0 = other
  int age = 0;     // the registration form's age check box: 1 or 0
  std::string phonenumber;
  int kavucoin = 0;   // balance of the second currency
  int gamepoint = 0;  // the slot wallet's coins
  std::string homeaddress;
  std::string recommender;
  int vip = 0;
  int questid = 0;
  int animaltype = 0;  // the avatar animal, an EPlayerType value
};
SLOTS_JSON_RECORD(PlayerRegisterInfo, firstname, lastname, nickname, emailaddress, password, googleid, facebookid,
                  country, gender, age, phonenumber, kavucoin, gamepoint, homeaddress, recommender, vip, questid,
                  animaltype)

// A member's game record.
struct GameInfo {
  int seq = 0;
  int userid = 0;
  std::string emailaddress;
  int gamelevels = 0;
  float gamelevelprogress = 0.0f;  // towards the next level, 0 up to but excluding 100
  int rankings = 0;
  int questid = 0;
  int complete = 0;
  std::string regdate;
};
SLOTS_JSON_RECORD(GameInfo, seq, userid, emailaddress, gamelevels, gamelevelprogress, rankings, questid, complete,
                  regdate)

// One lobby room.
struct LobbyInfo {
  std::string roomname;
  std::string emailaddress;  // the owner
  int lobbyno = 0;
  std::vector<std::string> followerid;
};
SLOTS_JSON_RECORD(LobbyInfo, roomname, emailaddress, lobbyno, followerid)

// The records below belong to the protocol but no operation sends or reads them yet.

// A member's game records together.
struct PlayerGameInfo {
  std::string emailaddress;
  std::vector<GameInfo> game;
};
SLOTS_JSON_RECORD(PlayerGameInfo, emailaddress, game)

// One item entry of a member.
struct GameItems {
  std::string emailaddress;
  int items = 0;
  int itemgubun = 0;  // the item's kind
};
SLOTS_JSON_RECORD(GameItems, emailaddress, items, itemgubun)

// Two records without fields: each is written as an empty object and reads from any object.
struct GameLobbyItems {};
struct GameUserItems {};
inline void to_json(Json& out, const GameLobbyItems& /*record*/) { out = Json::object(); }
inline void from_json(const Json& /*in*/, GameLobbyItems& /*record*/) {}
inline void to_json(Json& out, const GameUserItems& /*record*/) { out = Json::object(); }
inline void from_json(const Json& /*in*/, GameUserItems& /*record*/) {}

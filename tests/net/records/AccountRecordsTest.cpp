/*
 * Pins the JSON form of the account records by comparing exact text. Records are built in memory,
 * turned into Json and dumped, and the text is checked for its keys, their order and their
 * defaults. ParseJsonRecord then reads text back, and comparing the dumps of two records covers
 * their written fields at once. The rest checks how reading copes with absent, unknown and wrongly
 * typed fields, and with text that is no object.
 */
#include "net/records/AccountRecords.h"

#include <gtest/gtest.h>

namespace {

// Text that fails to parse becomes a default Json, which has no items, so the list comes back
// empty and the caller's comparison fails instead of the helper.
std::vector<std::string> Keys(const std::string& text) {
  std::vector<std::string> keys;
  const Json object = ParseJson(text).ValueOr(Json());
  // The order seen here is the one Json keeps. A Json type that sorted its keys would put "age"
  // first and break the declaration order the test expects.
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

}  // namespace

TEST(AccountRecordsTest, EveryFieldIsWrittenCompactlyInDeclarationOrder) {
  const std::string player = DumpJson(Json(PlayerRegisterInfo{}));
  EXPECT_EQ(Keys(player),
            (std::vector<std::string>{"firstname", "lastname", "nickname", "emailaddress", "password", "googleid",
                                      "facebookid", "country", "gender", "age", "phonenumber", "kavucoin", "gamepoint",
                                      "homeaddress", "recommender", "vip", "questid", "animaltype"}));
  // Searches the whole dump, values included, so it relies on a default record holding no text
  // with a space or line break.
  EXPECT_EQ(player.find_first_of(" \n"), std::string::npos);
  EXPECT_NE(player.find(R"("firstname":"")"), std::string::npos);

  EXPECT_EQ(DumpJson(Json(GameInfo{})),
            R"({"seq":0,"userid":0,"emailaddress":"","gamelevels":0,"gamelevelprogress":0.0,"rankings":0,)"
            R"("questid":0,"complete":0,"regdate":""})");
  EXPECT_EQ(DumpJson(Json(LobbyInfo{"Room", "a@b.c", 3, {"x", "y"}})),
            R"({"roomname":"Room","emailaddress":"a@b.c","lobbyno":3,"followerid":["x","y"]})");
}

TEST(AccountRecordsTest, ReadingKeepsDefaultsForAbsentKeysAndIgnoresUnknownOnes) {
  const auto player = ParseJsonRecord<PlayerRegisterInfo>(R"({"gamepoint":500})");
  ASSERT_TRUE(player);
  EXPECT_EQ(player->gamepoint, 500);
  // Comparing the dumps shows that the other fields kept their defaults too, without naming them.
  EXPECT_EQ(DumpJson(Json(*player)), DumpJson(Json(PlayerRegisterInfo{.gamepoint = 500})));

  const auto game =
      ParseJsonRecord<GameInfo>(R"({"gamelevels":7,"gamelevelprogress":40.5,"bonus":true,"regdate":"2026"})");
  ASSERT_TRUE(game) << game.Error().ToString();
  EXPECT_EQ(game->gamelevels, 7);
  // 40.5 has an exact binary form, so passing through text and float loses nothing.
  EXPECT_FLOAT_EQ(game->gamelevelprogress, 40.5f);
  EXPECT_EQ(game->regdate, "2026");
  EXPECT_EQ(game->seq, 0);
}

TEST(AccountRecordsTest, RecordsSurviveARoundTrip) {
  GameInfo game{.seq = 7, .userid = 12, .emailaddress = "p@q.r", .gamelevels = 100, .gamelevelprogress = 99.5f};
  const auto back = ParseJsonRecord<GameInfo>(DumpJson(Json(game)));
  ASSERT_TRUE(back);
  EXPECT_EQ(DumpJson(Json(*back)), DumpJson(Json(game)));

  // The room name is not ASCII, so this also shows that such text passes through dumping and
  // parsing unchanged.
  LobbyInfo lobby{"아싸 가자!!", "owner@x.y", 1, {"f1", "f2"}};
  const auto lobbyBack = ParseJsonRecord<LobbyInfo>(DumpJson(Json(lobby)));
  ASSERT_TRUE(lobbyBack);
  EXPECT_EQ(lobbyBack->roomname, lobby.roomname);
  EXPECT_EQ(lobbyBack->followerid, lobby.followerid);
}

TEST(AccountRecordsTest, TextThatIsNoRecordFailsWithAReason) {
  // The first two texts are not JSON at all. The last two are valid JSON but not objects, and must
  // be refused as well.
  for (const char* text : {"", "{\"gamepoint\":", "[1,2]", "42"}) {
    const auto read = ParseJsonRecord<PlayerRegisterInfo>(text);
    ASSERT_FALSE(read) << text;
    EXPECT_FALSE(read.Error().what.empty()) << text;
  }
}

TEST(AccountRecordsTest, AFieldOfTheWrongTypeKeepsItsDefault) {
  // 2.5 is not cut down to 2 for the integer field: vip stays 0. The nickname is still read, so
  // one bad field does not spoil its neighbours.
  const auto player = ParseJsonRecord<PlayerRegisterInfo>(R"({"gamepoint":"lots","nickname":"Ann","vip":2.5})");
  ASSERT_TRUE(player);
  EXPECT_EQ(player->gamepoint, 0);
  EXPECT_EQ(player->vip, 0);
  EXPECT_EQ(player->nickname, "Ann");
  // One element of the wrong type drops the whole list; the valid "a" is not kept.
  const auto lobby = ParseJsonRecord<LobbyInfo>(R"({"followerid":["a",3]})");
  ASSERT_TRUE(lobby);
  EXPECT_TRUE(lobby->followerid.empty());
}

// The records no operation uses yet keep the same form: every key in declaration order, read back
// by name, unknown keys ignored.
TEST(AccountRecordsTest, TheProtocolsOtherRecordsKeepTheSameForm) {
  struct Case {
    std::string written;
    std::string expected;
  };
  PlayerGameInfo games{"m@x.y", {GameInfo{.seq = 1, .gamelevels = 3}, GameInfo{.seq = 2}}};
  const Case cases[] = {
      {DumpJson(Json(PlayerGameInfo{})), R"({"emailaddress":"","game":[]})"},
      {DumpJson(Json(GameItems{})), R"({"emailaddress":"","items":0,"itemgubun":0})"},
      {DumpJson(Json(GameItems{"i@x.y", 4, 2})), R"({"emailaddress":"i@x.y","items":4,"itemgubun":2})"},
      {DumpJson(Json(GameLobbyItems{})), "{}"},
      {DumpJson(Json(GameUserItems{})), "{}"},
      {DumpJson(Json(*ParseJsonRecord<PlayerGameInfo>(DumpJson(Json(games))))), DumpJson(Json(games))},
      {DumpJson(Json(*ParseJsonRecord<GameItems>(R"({"itemgubun":9,"extra":[1]})"))),
       R"({"emailaddress":"","items":0,"itemgubun":9})"},
      {DumpJson(Json(*ParseJsonRecord<GameUserItems>(R"({"anything":1})"))), "{}"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.written, c.expected);
  // A nested record keeps its own key order, with the unset userid written as 0 right after seq.
  EXPECT_NE(DumpJson(Json(games)).find(R"("game":[{"seq":1,"userid":0,)"), std::string::npos);
  // Even a record that writes no keys must be read from an object.
  EXPECT_FALSE(ParseJsonRecord<GameLobbyItems>("[]"));
}

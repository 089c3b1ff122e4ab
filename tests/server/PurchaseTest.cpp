#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "support/ServerFixture.h"

namespace {

class ServerPurchases : public OnEveryStore {};
SLOTS_ON_EVERY_STORE(ServerPurchases);

constexpr const char* kBuyerPassword = "correct horse battery";

std::string ReceiptBody(const std::string& email, const std::string& purchase, int coins,
                        const std::string& product = "coins_small") {
  return DumpJson(Json{{"emailaddress", email}, {"purchaseid", purchase}, {"productid", product}, {"coins", coins}});
}

Json BodyOf(const HttpAnswer& answer) { return ParseJson(answer.body).ValueOr(Json()); }

int BalanceAtSignIn(const ServerFixture& server, const std::string& email) {
  return JsonValue(BodyOf(server.Post("User", DumpJson(Json{{"emailaddress", email}, {"password", kBuyerPassword}}))),
                   "gamepoint", -1);
}

void SetBalance(const ServerFixture& server, const std::string& email, const std::string& token, int coins) {
  ASSERT_EQ(server.Post("UpdateMember", DumpJson(Json{{"emailaddress", email}, {"gamepoint", coins}}), token).status,
            200);
}

// A purchase is credited the first time its id arrives; sent again (its answer was lost, the
// game restarted) it changes nothing and is answered as recorded, and signing in tells the
// balance with the total credited so far.
TEST_P(ServerPurchases, APurchaseIsCreditedOnceHoweverOftenItArrives) {
  ServerFixture server(GetParam());
  const std::string token = server.Register("buyer@example.org");
  SetBalance(server, "buyer@example.org", token, 1000);

  const HttpAnswer first = server.Post("Receipt", ReceiptBody("buyer@example.org", "store-1", 5000), token);
  ASSERT_EQ(first.status, 200) << first.Header("X-Error");
  const Json credited = BodyOf(first);
  EXPECT_EQ(JsonValue(credited, "coins", 0), 5000);
  EXPECT_FALSE(JsonValue(credited, "repeated", true));
  EXPECT_EQ(JsonValue(credited, "credited", std::int64_t{0}), 5000);
  EXPECT_EQ(JsonValue(credited, "gamepoint", 0), 6000);

  // Sent again, even with other coins: the purchase as first recorded, nothing added.
  const Json again = BodyOf(server.Post("Receipt", ReceiptBody("buyer@example.org", "store-1", 9999), token));
  EXPECT_TRUE(JsonValue(again, "repeated", false));
  EXPECT_EQ(JsonValue(again, "coins", 0), 5000);
  EXPECT_EQ(JsonValue(again, "productid", ""), "coins_small");
  EXPECT_EQ(JsonValue(again, "gamepoint", 0), 6000);

  const Json second = BodyOf(server.Post("Receipt", ReceiptBody("buyer@example.org", "store-2", 250), token));
  EXPECT_EQ(JsonValue(second, "credited", std::int64_t{0}), 5250);
  const Json signedIn =
      BodyOf(server.Post("User", DumpJson(Json{{"emailaddress", "buyer@example.org"}, {"password", kBuyerPassword}})));
  EXPECT_EQ(JsonValue(signedIn, "gamepoint", 0), 6250);
  EXPECT_EQ(JsonValue(signedIn, "credited", std::int64_t{-1}), 5250);
}

// The game sends whole balances. One sent with the credited total it held is never allowed to
// take back a credit that arrived after it was written; one without that total is stored as sent.
TEST_P(ServerPurchases, ABalanceWrittenBeforeACreditKeepsTheCredit) {
  ServerFixture server(GetParam());
  const std::string token = server.Register("snap@example.org");
  SetBalance(server, "snap@example.org", token, 1000);
  ASSERT_EQ(server.Post("Receipt", ReceiptBody("snap@example.org", "p-1", 5000), token).status, 200);

  struct Case {
    const char* what;
    Json update;
    int stored;
  };
  const Case cases[] = {
      {"written before the credit: the credit is added", {{"gamepoint", 900}, {"credited", 0}}, 5900},
      {"written after it: as sent", {{"gamepoint", 5900}, {"credited", 5000}}, 5900},
      {"a total beyond the server's adds nothing", {{"gamepoint", 800}, {"credited", 99999}}, 800},
      {"without a total: as sent", {{"gamepoint", 700}}, 700},
  };
  for (const Case& c : cases) {
    Json body = c.update;
    body["emailaddress"] = "snap@example.org";
    const HttpAnswer answer = server.Post("UpdateMember", DumpJson(body), token);
    ASSERT_EQ(answer.status, 200) << c.what << ": " << answer.Header("X-Error");
    EXPECT_EQ(JsonValue(BodyOf(answer), "gamepoint", -1), c.stored) << c.what;
    EXPECT_EQ(BalanceAtSignIn(server, "snap@example.org"), c.stored) << c.what;
  }
}

// What no purchase of a store looks like is refused and changes nothing; a purchase credited to
// one account is not credited to another, which learns nothing of the first.
TEST_P(ServerPurchases, ReceiptsThatCannotBeCreditedAreRefused) {
  ServerFixture server(GetParam());
  const std::string ann = server.Register("ann@example.org");
  const std::string bob = server.Register("bob@example.org");
  SetBalance(server, "ann@example.org", ann, 100);
  SetBalance(server, "bob@example.org", bob, 100);
  ASSERT_EQ(server.Post("Receipt", ReceiptBody("ann@example.org", "ann-purchase", 500), ann).status, 200);

  struct Case {
    const char* what;
    std::string body;
    std::string token;
    int status;
  };
  const Case cases[] = {
      {"no session", ReceiptBody("bob@example.org", "b-1", 500), "", 401},
      {"another member's record", ReceiptBody("ann@example.org", "b-2", 500), bob, 403},
      {"no coins", ReceiptBody("bob@example.org", "b-3", 0), bob, 400},
      {"negative coins", ReceiptBody("bob@example.org", "b-4", -500), bob, 400},
      {"coins as text", R"({"emailaddress":"bob@example.org","purchaseid":"b-5","productid":"p","coins":"500"})", bob,
       400},
      {"no purchase id", ReceiptBody("bob@example.org", "", 500), bob, 400},
      {"a purchase id with spaces", ReceiptBody("bob@example.org", "b 6", 500), bob, 400},
      {"no product", ReceiptBody("bob@example.org", "b-7", 500, ""), bob, 400},
      {"a purchase id too long", ReceiptBody("bob@example.org", std::string(300, 'x'), 500), bob, 400},
      {"another account's purchase", ReceiptBody("bob@example.org", "ann-purchase", 500), bob, 409},
  };
  for (const Case& c : cases) {
    const HttpAnswer answer = server.Post("Receipt", c.body, c.token);
    EXPECT_EQ(answer.status, c.status) << c.what;
    EXPECT_EQ(answer.body, "") << c.what;
  }
  EXPECT_EQ(BalanceAtSignIn(server, "bob@example.org"), 100);
  EXPECT_EQ(BalanceAtSignIn(server, "ann@example.org"), 600);

  // A purchase outlives its account: deleted and registered again, the id stays spent.
  ASSERT_EQ(server.Post("DeleteMember", EmailBody("ann@example.org"), ann).status, 200);
  const std::string again = server.Register("ann@example.org");
  EXPECT_EQ(server.Post("Receipt", ReceiptBody("ann@example.org", "ann-purchase", 500), again).status, 409);
}

// The same purchase sent by many requests at once (a retry racing the first send) is credited by
// exactly one of them; every one is answered with the purchase.
TEST_P(ServerPurchases, ConcurrentSendsOfOnePurchaseCreditItOnce) {
  ServerFixture server(GetParam());
  const std::string token = server.Register("race@example.org");
  SetBalance(server, "race@example.org", token, 0);
  constexpr int kSenders = 8;
  std::vector<HttpAnswer> answers(kSenders);
  std::vector<std::thread> senders;
  for (int i = 0; i < kSenders; ++i) {
    senders.emplace_back([&, i] {
      answers[static_cast<std::size_t>(i)] =
          server.Post("Receipt", ReceiptBody("race@example.org", "raced-purchase", 700), token);
    });
  }
  for (std::thread& sender : senders) sender.join();
  int first = 0;
  for (const HttpAnswer& answer : answers) {
    ASSERT_EQ(answer.status, 200) << answer.Header("X-Error");
    if (!JsonValue(BodyOf(answer), "repeated", true)) ++first;
    EXPECT_EQ(JsonValue(BodyOf(answer), "gamepoint", 0), 700);
  }
  EXPECT_EQ(first, 1);
  EXPECT_EQ(BalanceAtSignIn(server, "race@example.org"), 700);
}

}  // namespace

#include "app/EmbeddedServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/fs/ScratchDir.h"
#include "platform/json/Json.h"
#include "platform/web/WebRequest.h"
#include "support/LoopbackPeer.h"

using test_support::RunFramesUntil;

namespace {

// A POST through the game's own web layer, as the server client sends it.
std::shared_ptr<WebRequest> Send(Engine& engine, const std::string& url, std::string body) {
  auto request = WebRequest::Post(url, std::move(body), "application/json");
  engine.web().Send(request);
  EXPECT_TRUE(RunFramesUntil(engine, [&] { return request->isDone(); })) << url;
  return request;
}

}  // namespace

// The server the game starts for itself answers over HTTP on loopback and keeps its accounts in
// the file it was given: a member registered before a restart signs in after it.
TEST(EmbeddedServer, ServesOverLoopbackAndKeepsItsFileAcrossStarts) {
  ScratchDir folder;
  const std::filesystem::path database = folder / "server.sqlite";
  const std::string member = R"({"emailaddress":"embedded@example.org","password":"embedded secret"})";
  {
    auto server = EmbeddedServer::Start(database);
    ASSERT_TRUE(server) << server.Error().ToString();
    // Each engine closes its connections before its server stops, as the game's does.
    Engine engine;
    const std::string base = (*server)->BaseUrl();
    ASSERT_TRUE(base.starts_with("http://127.0.0.1:")) << base;
    ASSERT_TRUE(base.ends_with("/")) << base;
    EXPECT_TRUE(std::filesystem::exists(database));

    const auto rooms = Send(engine, base + "AllLobbyinfo", "");
    ASSERT_FALSE(rooms->isNetworkError()) << rooms->error();
    EXPECT_EQ(rooms->responseCode(), 200);
    EXPECT_EQ(rooms->text(), "[]");

    const auto registered = Send(engine, base + "InsertMember", member);
    EXPECT_EQ(registered->responseCode(), 200) << registered->text();
  }
  auto restarted = EmbeddedServer::Start(database);
  ASSERT_TRUE(restarted) << restarted.Error().ToString();
  Engine engine;
  const auto signedIn = Send(engine, (*restarted)->BaseUrl() + "User", member);
  ASSERT_EQ(signedIn->responseCode(), 200) << signedIn->text();
  const Result<Json> answer = ParseJson(signedIn->text());
  ASSERT_TRUE(answer) << signedIn->text();
  EXPECT_EQ(JsonValue(*answer, "emailaddress", ""), "embedded@example.org");
  EXPECT_NE(JsonValue(*answer, "token", ""), "");
}

// A file that cannot be opened is an error naming it, never a crash: the game logs it and runs on.
TEST(EmbeddedServer, AnUnopenableFileIsAnErrorNamingIt) {
  ScratchDir folder;
  const std::filesystem::path database = folder / "no" / "such" / "folder" / "server.sqlite";
  const auto server = EmbeddedServer::Start(database);
  ASSERT_FALSE(server);
  EXPECT_NE(server.Error().ToString().find(database.string()), std::string::npos) << server.Error().ToString();
}

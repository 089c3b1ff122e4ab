/*
 * Sends requests through WebClient to small peers on the local machine and checks what arrives
 * there and what comes back. A request is created, given its headers and handed to the client;
 * engine frames then move the transfer along until isDone, after which status, text and error can
 * be read. An HTTP answer of any status counts as a completed exchange, while a failure below HTTP
 * sets isNetworkError and leaves the response code at 0. A routine can wait for the same request
 * object, and the last test polls a client of its own without the engine.
 */
#include "platform/web/WebClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/routine/Routine.h"
#include "platform/settings/Settings.h"
#include "platform/web/WebRequest.h"
#include "support/LoopbackPeer.h"

using test_support::LoopbackPeer;
using test_support::RunFramesUntil;
using test_support::SilentPeer;

namespace {

// Settings outlast a single test, so they are wiped after each one; otherwise the short time-out
// set below would carry over into later tests.
struct WebClientTest : ::testing::Test {
  Engine engine;

  void TearDown() override { Settings::DeleteAll(); }

  // Runs frames until the request is done and hands it back for the checks. A request that never
  // finishes is reported with its URL but still returned, since a fatal assertion cannot be used
  // in a function that returns a value.
  std::shared_ptr<WebRequest> Send(std::shared_ptr<WebRequest> request) {
    engine.web().Send(request);
    EXPECT_TRUE(RunFramesUntil(engine, [&] { return request->isDone(); })) << request->url();
    return request;
  }
};

// Waits for a request in a routine, as the game's operations do, and keeps what it saw.
class Waiter : public Component {
public:
  // The request is taken by value so that the coroutine frame keeps it alive while the routine is
  // suspended.
  Routine Wait(std::shared_ptr<WebRequest> request) {
    co_await WaitForWebRequest(request);
    seen = request->text();
  }
  std::string seen;
};

}  // namespace

TEST_F(WebClientTest, ARequestReachesThePeerAndItsAnswerComesBackWhateverTheStatus) {
  struct Case {
    std::string path;
    int status;
    std::string answer;
  };
  const std::vector<Case> cases = {
      {"/Ok", 200, R"({"seq":1})"}, {"/Missing", 404, "no such function"}, {"/Broken", 500, ""}};
  LoopbackPeer peer;
  for (const Case& c : cases) peer.Answer(c.path, c.status, c.answer);

  for (const Case& c : cases) {
    // The base URL already ends in a slash, so the one at the start of the path is cut off.
    auto request =
        WebRequest::Post(peer.baseUrl() + c.path.substr(1), R"({"emailaddress":"é@x.y"})", "application/json");
    request->SetRequestHeader("Authorization", "Bearer abc");
    Send(request);
    // A 404 or 500 is still an answer: it shows in responseCode, with error left empty.
    EXPECT_FALSE(request->isNetworkError()) << c.path << ": " << request->error();
    EXPECT_EQ(request->responseCode(), c.status) << c.path;
    EXPECT_EQ(request->text(), c.answer) << c.path;
    EXPECT_TRUE(request->error().empty()) << c.path;
  }
  const auto received = peer.received();
  // The loop below indexes both lists together, so their sizes must match first. The order matches
  // too, because each Send waits for its answer before the next begins.
  ASSERT_EQ(received.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(received[i].path, cases[i].path);
    EXPECT_EQ(received[i].body, R"({"emailaddress":"é@x.y"})");
    EXPECT_EQ(received[i].contentType, "application/json");
    EXPECT_EQ(received[i].authorization, "Bearer abc");
  }
}

TEST_F(WebClientTest, TheAnswersHeadersAreReadByNameInAnyCase) {
  LoopbackPeer peer;
  peer.Answer("/Game", 200, "[]");
  auto request = WebRequest::Post(peer.baseUrl() + "Game", "{}", "application/json");
  EXPECT_EQ(request->responseHeader("Content-Type"), std::nullopt) << "nothing before the answer";
  Send(request);
  EXPECT_EQ(request->responseHeader("content-TYPE"), "application/json");
  // The body "[]" is two bytes long.
  EXPECT_EQ(request->responseHeader("Content-Length"), "2");
  EXPECT_EQ(request->responseHeader("X-Absent"), std::nullopt);
  // The whole name has to match; a mere beginning of it finds nothing.
  EXPECT_EQ(request->responseHeader("Content-Typ"), std::nullopt);
}

TEST_F(WebClientTest, ARequestWithoutBodyCarriesNoContentType) {
  LoopbackPeer peer;
  Send(WebRequest::Post(peer.baseUrl() + "AllLobbyinfo", "", ""));
  const auto received = peer.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].body, "");
  EXPECT_EQ(received[0].contentType, "");
  EXPECT_EQ(received[0].authorization, "");
}

TEST_F(WebClientTest, AHeaderThatWouldWriteHeadersOfItsOwnIsRefused) {
  LoopbackPeer peer;
  auto request = WebRequest::Post(peer.baseUrl() + "User", "{}", "application/json");
  // The line break in the value would start a second header, and the colon in the next name would
  // end that name early. Both headers are dropped whole, and the request is still sent without
  // them.
  request->SetRequestHeader("Authorization", "Bearer x\r\nX-Injected: 1");
  request->SetRequestHeader("X-Bad:Name", "1");
  EXPECT_TRUE(request->requestHeaders().empty());
  Send(request);
  ASSERT_EQ(peer.received().size(), 1u);
  EXPECT_EQ(peer.received()[0].authorization, "");
}

// Every way a request fails below HTTP ends it done, as a network error with a reason and no
// answer; the time-out comes from the settings, kept short here.
TEST_F(WebClientTest, FailuresBelowHttpAreNetworkErrorsWithAReason) {
  SilentPeer silent;
  int closedPort = 0;
  {
    // The peer lives just long enough to get a port. Once it is destroyed, that port is known to
    // have been usable but has no listener.
    LoopbackPeer gone;
    closedPort = gone.port();
  }
  Settings::SetFloat("WebRequest.Timeout", 0.3f);
  const std::vector<std::string> urls = {
      silent.baseUrl() + "User",                                   // never answers: the deadline
      "http://127.0.0.1:" + std::to_string(closedPort) + "/User",  // nobody listens
      "ftp://127.0.0.1/User",                                      // not a protocol of the game
      "not a url",
  };
  for (const std::string& url : urls) {
    auto request = Send(WebRequest::Post(url, "{}", "application/json"));
    EXPECT_TRUE(request->isNetworkError()) << url;
    EXPECT_FALSE(request->error().empty()) << url;
    EXPECT_EQ(request->responseCode(), 0) << url;
    EXPECT_TRUE(request->text().empty()) << url;
  }
  // Failed transfers must leave the client's active list as well, not only be marked as done.
  EXPECT_EQ(engine.web().activeCount(), 0u);
}

TEST_F(WebClientTest, ARoutineWaitingForARequestResumesWhenItIsDone) {
  LoopbackPeer peer;
  peer.Answer("/Game", 200, "[{}]");
  auto& waiter = GameObject::Create("Waiter").AddComponent<Waiter>();
  engine.Frame();
  auto request = WebRequest::Post(peer.baseUrl() + "Game", "{}", "application/json");
  engine.web().Send(request);
  const RoutineHandle routine = waiter.StartRoutine(waiter.Wait(request));
  // No frame has run since the request was sent, so the routine must still be suspended here.
  EXPECT_TRUE(engine.routines().IsRunning(routine));
  ASSERT_TRUE(RunFramesUntil(engine, [&] { return !engine.routines().IsRunning(routine); }));
  EXPECT_EQ(waiter.seen, "[{}]");
}

TEST_F(WebClientTest, TransfersStillRunningWhenTheClientGoesEndAsCancelled) {
  SilentPeer silent;
  auto request = WebRequest::Post(silent.baseUrl() + "User", "{}", "application/json");
  {
    // The inner scope destroys the client with its transfer unfinished, as the silent peer never
    // answers. The test's own shared pointer keeps the request readable afterwards.
    WebClient client;
    client.Send(request);
    // The engine does not drive this client, so it is polled by hand once to get the transfer
    // going.
    client.Poll();
  }
  EXPECT_TRUE(request->isDone());
  EXPECT_TRUE(request->isNetworkError());
}

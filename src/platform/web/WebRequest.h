#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/routine/Waits.h"

// One HTTP(S) POST and, once it is done, its answer. Build it, then hand it to the engine's
// WebClient, which runs it in the frame loop:
//
//   auto request = WebRequest::Post(url, body, "application/json");
//   request->SetRequestHeader("Authorization", "Bearer " + token);
//   Engine::Current()->web().Send(request);
//   co_await WaitForWebRequest(request);
//   if (request->isNetworkError()) Debug::Log(request->error());
//
// A request that reached the server is done with its status and body, whatever the status; a
// network-level failure (no connection, host not found, time-out, a transfer cut off) is done
// with isNetworkError() and an error text instead. Main thread only.
class WebRequest {
public:
  // An empty body is sent as an empty POST; an empty content type sends no Content-Type header.
  static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);

  // Headers added before the request is sent, in order. A name or value holding a line break
  // would let the text write headers of its own: such a header is refused with a log error.
  void SetRequestHeader(std::string name, std::string value);

  const std::string& url() const { return url_; }
  const std::string& body() const { return body_; }
  const std::string& contentType() const { return contentType_; }
  const std::vector<std::pair<std::string, std::string>>& requestHeaders() const { return headers_; }

  bool isDone() const { return done_; }
  bool isNetworkError() const { return networkError_; }
  // The HTTP status of the answer; 0 until done and on a network error.
  long responseCode() const { return responseCode_; }
  // The answer's body as it came (empty on a network error).
  const std::string& text() const { return text_; }
  // What went wrong at the network level; empty otherwise.
  const std::string& error() const { return error_; }
  // The value of the answer's header of that name (names compare without regard to case), or
  // nullopt when the answer has none or is not in yet.
  std::optional<std::string> responseHeader(std::string_view name) const;

private:
  friend class WebClient;
  WebRequest() = default;

  // The WebClient reports the transfer here.
  void Complete(long responseCode);
  void Fail(std::string error);

  std::string url_;
  std::string body_;
  std::string contentType_;
  std::vector<std::pair<std::string, std::string>> headers_;

  bool sent_ = false;
  bool done_ = false;
  bool networkError_ = false;
  long responseCode_ = 0;
  std::string text_;
  std::string error_;
  std::vector<std::pair<std::string, std::string>> responseHeaders_;
};

// Resumes a routine once the request is done (checked every frame). It keeps the request alive
// while the routine waits.
class WaitForWebRequest : public RoutineAwaitable {
public:
  explicit WaitForWebRequest(std::shared_ptr<const WebRequest> request);

  bool await_ready() const { return !request_ || request_->isDone(); }

private:
  static bool IsDone(const void* request) { return static_cast<const WebRequest*>(request)->isDone(); }

  std::shared_ptr<const WebRequest> request_;
};

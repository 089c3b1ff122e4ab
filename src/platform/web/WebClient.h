#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/web/WebRequest.h"

// Runs the engine's web requests on one libcurl multi handle, advanced by Poll() from the frame
// loop on the main thread: no thread of its own, and a request completes between frames.
//
// Every transfer has a connect time-out and a total deadline, read from the stored settings when
// it is sent ("WebRequest.ConnectTimeout" and "WebRequest.Timeout", seconds, default 5 and 15);
// running past either is a network failure. TLS peers and host names are verified, only http and
// https are spoken, redirects are not followed, and an answer larger than kMaxResponseBytes is cut
// off as a network failure rather than held in memory.
class WebClient {
public:
  static constexpr float kDefaultConnectTimeout = 5.0f;
  static constexpr float kDefaultTimeout = 15.0f;
  static constexpr std::size_t kMaxResponseBytes = 16u << 20;

  WebClient();
  // Transfers still running end as network failures ("cancelled").
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // Starts the transfer; it makes progress on the next Poll. A request already sent, or one that
  // cannot be set up, ends at once as a network failure with the reason.
  void Send(const std::shared_ptr<WebRequest>& request);
  // Moves every transfer on without blocking and completes the ones that finished.
  void Poll();

  std::size_t activeCount() const { return transfers_.size(); }

private:
  struct Transfer;

  // curl's write callback: appends the answer to the transfer's request.
  static std::size_t WriteAnswer(char* data, std::size_t size, std::size_t count, void* user);
  void Finish(Transfer& transfer, int curlCode);

  void* multi_ = nullptr;  // CURLM, created with the first request
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

#pragma once

// HTTP peers on 127.0.0.1 for the tests of the web layer and the server client: a real server
// (cpp-httplib, on a thread of its own) with answers set per path, and a peer that takes the
// connection and never answers.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <httplib.h>

#include "platform/core/Engine.h"

namespace test_support {

class LoopbackPeer {
public:
  struct Received {
    std::string path;  // "/UpdateGame"
    std::string body;
    std::string contentType;
    std::string authorization;
  };
  struct Reply {
    int status = 200;
    std::string body;
    std::string date;  // the Date header, none when empty
  };

  // Listens on `port`, or on a free one when 0.
  explicit LoopbackPeer(int port = 0) {
    // One request per connection, so stopping never waits for a kept-alive one to time out.
    server_.set_keep_alive_max_count(1);
    server_.Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
      Received received{request.path, request.body, request.get_header_value("Content-Type"),
                        request.get_header_value("Authorization")};
      Reply reply;
      {
        const std::lock_guard lock(mutex_);
        received_.push_back(received);
        const auto canned = replies_.find(request.path);
        if (canned != replies_.end()) reply = canned->second;
        reply.date = date_;
      }
      response.status = reply.status;
      response.set_content(reply.body, "application/json");
      if (!reply.date.empty()) response.set_header("Date", reply.date);
    });
    port_ = port == 0 ? server_.bind_to_any_port("127.0.0.1") : (server_.bind_to_port("127.0.0.1", port) ? port : -1);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackPeer() { Stop(); }
  LoopbackPeer(const LoopbackPeer&) = delete;
  LoopbackPeer& operator=(const LoopbackPeer&) = delete;

  void Stop() {
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
  }

  int port() const { return port_; }
  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  // What the peer answers on `path` ("/User"); 200 with an empty body when nothing was set.
  void Answer(const std::string& path, int status, std::string body) {
    const std::lock_guard lock(mutex_);
    replies_[path] = Reply{status, std::move(body)};
  }

  // The clock every later answer states in its Date header ("Sat, 26 Dec 2026 02:30:00 GMT").
  void StateDate(std::string httpDate) {
    const std::lock_guard lock(mutex_);
    date_ = std::move(httpDate);
  }

  std::vector<Received> received() const {
    const std::lock_guard lock(mutex_);
    return received_;
  }
  std::vector<Received> receivedOn(const std::string& path) const {
    std::vector<Received> found;
    for (Received& r : received()) {
      if (r.path == path) found.push_back(std::move(r));
    }
    return found;
  }

private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = -1;
  mutable std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::string date_;
  std::vector<Received> received_;
};

// Accepts connections (the kernel completes them into the backlog) and never answers.
class SilentPeer {
public:
  SilentPeer() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);  // NOLINT: the socket API
    ::listen(socket_, 16);
    socklen_t length = sizeof address;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);  // NOLINT: the socket API
    port_ = ntohs(address.sin_port);
  }
  ~SilentPeer() { ::close(socket_); }
  SilentPeer(const SilentPeer&) = delete;
  SilentPeer& operator=(const SilentPeer&) = delete;

  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
  int socket_ = -1;
  int port_ = 0;
};

// Runs frames on the manual clock until `done` holds, pausing a moment between frames so the
// peer's thread gets its turn; false when it does not hold within a generous wall-clock bound
// (a guard against a hanging test, not a measurement).
inline bool RunFramesUntil(Engine& engine, const std::function<bool()>& done) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    engine.Frame();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

}  // namespace test_support

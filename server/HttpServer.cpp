/*
 * Puts a GameService behind HTTP or HTTPS with the httplib library. Start configures the server,
 * gives each operation a POST route, binds the port and hands the accept loop to a listener
 * thread, while a thread pool serves the requests. A check before routing turns away bodies that
 * must not be read; the rest go to GameService::Handle, whose answer becomes status, headers and
 * body. The handlers hold the service by reference, so it must outlive the server, and Stop must
 * run before either goes.
 */
#include "server/HttpServer.h"

#include <httplib.h>

#include <array>
#include <charconv>
#include <ctime>
#include <thread>

namespace {

// RFC 7231 IMF-fixdate, spelt out so the process's locale cannot change the names.
std::string HttpDate(std::int64_t now) {
  static constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // tm_wday counts from Sunday as 0 and tm_mon from January as 0, matching the two tables. The
  // time 0 gives "Thu, 01 Jan 1970 00:00:00 GMT".
  const auto seconds = static_cast<std::time_t>(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  std::array<char, 40> text{};
  std::snprintf(text.data(), text.size(), "%s, %02d %s %04d %02d:%02d:%02d GMT",
                kDays[static_cast<std::size_t>(utc.tm_wday)], utc.tm_mday,
                kMonths[static_cast<std::size_t>(utc.tm_mon)], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return text.data();
}

// Answers a request whose body is left unread, and closes the connection after the answer: the
// unread bytes must never be taken for the next request. (The library ends a connection when
// writing an answer fails, so the answer's provider writes it whole, then reports failure.)
void RefuseUnread(httplib::Response& res, int status, const std::string& reason) {
  res.status = status;
  res.set_header("X-Error", reason);
  // Shared because the provider runs after this function has returned and must keep the text alive
  // until then.
  auto text = std::make_shared<std::string>(reason + "\n");
  res.set_content_provider(text->size(), "text/plain",
                           [text](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                             sink.write(text->data() + offset, length);
                             return false;
                           });
}

// Why a request's body is refused before it is read, or nothing when it may be read.
std::optional<std::pair<int, std::string>> UnreadableBody(const httplib::Request& req, std::size_t limit) {
  // A body sent in chunks has no length in advance, so it could not be held to the limit before
  // reading. This test and the next apply to every method, the length tests to POST alone.
  if (req.has_header("Transfer-Encoding")) return std::pair{411, std::string("send the body with a Content-Length")};
  // With compression, Content-Length counts the packed bytes and says nothing of the size after
  // unpacking.
  const std::string encoding = req.get_header_value("Content-Encoding");
  if (!encoding.empty() && encoding != "identity")
    return std::pair{415, std::string("compressed bodies are not taken")};
  if (req.method != "POST") return std::nullopt;
  if (!req.has_header("Content-Length")) return std::pair{411, std::string("send the body with a Content-Length")};
  const std::string length = req.get_header_value("Content-Length");
  std::size_t size = 0;
  const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), size);
  // The number must fill the whole header: "12abc" stops early, "-1" and an empty value do not
  // parse, and a number too large for size_t reports an error. Each gives 400. A body of exactly
  // the limit is still accepted below.
  if (length.empty() || error != std::errc() || end != length.data() + length.size()) {
    return std::pair{400, std::string("malformed Content-Length")};
  }
  if (size > limit) return std::pair{413, "bodies are limited to " + std::to_string(limit) + " bytes"};
  return std::nullopt;
}

}  // namespace

struct HttpServer::Impl {
  std::unique_ptr<httplib::Server> server;
  std::thread listener;
  int port = 0;
};

HttpServer::HttpServer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Destroying a std::thread that is still joinable ends the program, so the listener has to be
// joined first.
HttpServer::~HttpServer() { Stop(); }

int HttpServer::Port() const { return impl_->port; }

// May be called again: after the join the thread is no longer joinable and the call returns at
// once. It must not be called from a request handler, since the join waits for the pool's threads
// to finish.
void HttpServer::Stop() {
  if (!impl_->listener.joinable()) return;
  impl_->server->stop();
  impl_->listener.join();
}

Result<std::unique_ptr<HttpServer>> HttpServer::Start(GameService& service, const HttpOptions& options) {
  auto impl = std::make_unique<Impl>();
  // Either file alone means TLS was wanted, so a missing partner is an error and not a quiet fall
  // back to plain HTTP.
  const bool tls = !options.certFile.empty() || !options.keyFile.empty();
  if (tls) {
    if (options.certFile.empty() || options.keyFile.empty()) return Error("TLS needs both a certificate and a key");
    impl->server = std::make_unique<httplib::SSLServer>(options.certFile.c_str(), options.keyFile.c_str());
    if (!impl->server->is_valid()) {
      return Error("cannot load the TLS certificate " + options.certFile + " or key " + options.keyFile);
    }
  } else {
    impl->server = std::make_unique<httplib::Server>();
  }
  httplib::Server& server = *impl->server;
  // A pool without threads would accept connections and never serve them. The library takes
  // ownership of the pool made here.
  const std::size_t threads = std::max<std::size_t>(options.threads, 1);
  server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  server.set_read_timeout(options.readTimeout);
  server.set_write_timeout(options.writeTimeout);
  server.set_keep_alive_timeout(static_cast<time_t>(std::max<std::int64_t>(options.keepAliveTimeout.count(), 1)));
  server.set_payload_max_length(options.payloadLimit);
  // An answer goes out in more than one write (head, then body): without this, Nagle's algorithm
  // holds the body back until the client's delayed acknowledgement, some 40 ms per request.
  server.set_tcp_nodelay(true);

  // Copied into the handler, which runs long after Start has returned and the options may be gone.
  const std::size_t limit = options.payloadLimit;
  server.set_pre_routing_handler([limit](const httplib::Request& req, httplib::Response& res) {
    if (auto refusal = UnreadableBody(req, limit)) {
      RefuseUnread(res, refusal->first, refusal->second);
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  // Takes the date from the service's clock, so the header agrees with the times the service works
  // by.
  server.set_post_routing_handler(
      [&service](const httplib::Request&, httplib::Response& res) { res.set_header("Date", HttpDate(service.Now())); });
  if (options.accessLog) {
    server.set_logger([log = options.accessLog](const httplib::Request& req, const httplib::Response& res) {
      // Gives client address, method, path, status and body size, such as "POST /User 401 0 (wrong
      // e-mail address or password)" after the address. Answers from RefuseUnread log a size of 0,
      // as their text comes from a provider and not from res.body.
      std::string line = req.remote_addr + " " + req.method + " " + req.path + " " + std::to_string(res.status) + " " +
                         std::to_string(res.body.size());
      if (res.has_header("X-Error")) line += " (" + res.get_header_value("X-Error") + ")";
      log(line);
    });
  }

  server.Get("/health", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok\n", "text/plain"); });
  for (const std::string_view operation : GameService::Operations()) {
    server.Post("/" + std::string(operation),
                [&service, operation](const httplib::Request& req, httplib::Response& res) {
                  // ServiceRequest holds only views, so the header's value needs a variable that
                  // lives until Handle returns.
                  const std::string authorization = req.get_header_value("Authorization");
                  const ServiceAnswer answer = service.Handle({operation, req.body, authorization, req.remote_addr});
                  res.status = answer.status;
                  if (!answer.reason.empty()) res.set_header("X-Error", answer.reason);
                  if (answer.retryAfterSeconds)
                    res.set_header("Retry-After", std::to_string(*answer.retryAfterSeconds));
                  if (!answer.body.empty()) res.set_content(answer.body, "application/json");
                });
  }

  // Port 0 lets the system choose a free port, which Port() then reports. A failed bind of either
  // kind leaves -1.
  if (options.port == 0) {
    impl->port = server.bind_to_any_port(options.host);
  } else if (server.bind_to_port(options.host, options.port)) {
    impl->port = options.port;
  } else {
    impl->port = -1;
  }
  if (impl->port <= 0) return Error("cannot listen on " + options.host + ":" + std::to_string(options.port));
  // Binding is done by now, so a port in use was reported to the caller and not lost in the
  // thread. The reference stays good when impl moves, because the server itself is on the heap.
  impl->listener = std::thread([&server] { server.listen_after_bind(); });
  return std::unique_ptr<HttpServer>(new HttpServer(std::move(impl)));
}

/*
 * Runs HTTP POST requests over one curl multi handle. Send builds a Transfer, attaches it to the
 * handle and stores it in transfers_; Poll drives the handle, and curl calls WriteAnswer as data
 * arrives. When curl reports a transfer done, Poll finds its Transfer through the private pointer
 * and Finish completes or fails the request, then drops the Transfer. The multi handle is shared
 * by all transfers and must outlive their attachment to it.
 */
#include "platform/web/WebClient.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "base/Assert.h"

#include "platform/log/Debug.h"
#include "platform/settings/Settings.h"

// Everything curl points into while a request runs. It is held by unique_ptr because curl keeps
// the addresses of the object and of errorText, which must not move when transfers_ grows. The
// shared request keeps the URL and body alive too.
struct WebClient::Transfer {
  std::shared_ptr<WebRequest> request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};
  bool tooLarge = false;

  ~Transfer() {
    // The easy handle goes first because it still refers to the header list.
    if (easy != nullptr) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A setting in seconds as curl's milliseconds; a value that is no positive finite number falls
// back on the default, so a bad setting can never switch the time-out off.
long Milliseconds(const char* key, float defaultSeconds) {
  float seconds = Settings::GetFloat(key, defaultSeconds);
  if (!std::isfinite(seconds) || seconds <= 0.0f) seconds = defaultSeconds;
  // The cap is one day. The floor of 1 matters because a tiny setting such as 0.0001 s rounds to
  // 0, which curl does not treat as an immediate time-out.
  return std::max(1L, std::lround(std::min(seconds, 86400.0f) * 1000.0f));
}

// The headers of the final answer (not of a "100 Continue" or a proxy's answer before it), as sent.
std::vector<std::pair<std::string, std::string>> ResponseHeaders(CURL* easy) {
  std::vector<std::pair<std::string, std::string>> headers;
  curl_header* previous = nullptr;
  // Each call continues from the header before it; -1 selects the last answer. Names and values
  // are copied because curl owns them.
  while (curl_header* header = curl_easy_nextheader(easy, CURLH_HEADER, -1, previous)) {
    headers.emplace_back(header->name, header->value);
    previous = header;
  }
  return headers;
}

}  // namespace

size_t WebClient::WriteAnswer(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // Checked before appending, so the stored text never exceeds the limit. The flag lets Finish
  // report the size instead of curl's general write error.
  if (transfer.request->text_.size() + bytes > kMaxResponseBytes) {
    transfer.tooLarge = true;
    return 0;  // curl ends the transfer with a write error
  }
  transfer.request->text_.append(data, bytes);
  return bytes;
}

WebClient::WebClient() = default;

WebClient::~WebClient() {
  for (auto& transfer : transfers_) {
    // Handles are detached here and freed by the clear below, before the multi handle itself is
    // cleaned up.
    curl_multi_remove_handle(Multi(multi_), transfer->easy);
    transfer->request->Fail("cancelled: the engine shut down");
  }
  transfers_.clear();
  if (multi_ != nullptr) curl_multi_cleanup(Multi(multi_));
}

void WebClient::Send(const std::shared_ptr<WebRequest>& request) {
  if (!SLOTS_ASSERT(request != nullptr, "WebClient::Send was given no request")) return;
  if (request->sent_) {
    Debug::LogError("Web request to " + request->url() + " was sent twice; the second send is refused.");
    return;
  }
  // Set before the setup, so a request whose setup fails is used up as well and cannot be sent
  // again.
  request->sent_ = true;
  InitCurlOnce();
  if (multi_ == nullptr) multi_ = curl_multi_init();
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->easy = curl_easy_init();
  if (multi_ == nullptr || transfer->easy == nullptr) {
    request->Fail("the web layer could not set up a transfer");
    return;
  }

  CURL* easy = transfer->easy;
  curl_easy_setopt(easy, CURLOPT_URL, request->url().c_str());
  curl_easy_setopt(easy, CURLOPT_POST, 1L);
  // The explicit size lets the body contain zero bytes; without it curl would measure the body
  // with strlen.
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->body().size()));
  // curl does not copy this data, so the body must stay unchanged until the transfer ends.
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->body().data());
  if (!request->contentType().empty()) {
    transfer->headers = curl_slist_append(transfer->headers, ("Content-Type: " + request->contentType()).c_str());
  } else {
    transfer->headers = curl_slist_append(transfer->headers, "Content-Type:");  // curl would add a form type
  }
  // curl would wait for a "100 Continue" before sending a larger body: one round trip lost.
  transfer->headers = curl_slist_append(transfer->headers, "Expect:");
  for (const auto& [name, value] : request->requestHeaders()) {
    transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect therefore arrives as an ordinary answer with its 3xx status.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps curl from using signals for time-outs, which would affect the whole process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds("WebRequest.ConnectTimeout", kDefaultConnectTimeout));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds("WebRequest.Timeout", kDefaultTimeout));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteAnswer);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

  // On failure the local unique_ptr still owns the transfer, so returning frees the handle and
  // headers.
  const CURLMcode added = curl_multi_add_handle(Multi(multi_), easy);
  if (added != CURLM_OK) {
    request->Fail(std::string("the web layer could not start the transfer: ") + curl_multi_strerror(added));
    return;
  }
  transfers_.push_back(std::move(transfer));
}

void WebClient::Poll() {
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(Multi(multi_), &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* owner = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
    // The result is passed by value because Finish removes the handle from the multi, which
    // invalidates message.
    Finish(*static_cast<Transfer*>(owner), static_cast<int>(message->data.result));
  }
}

void WebClient::Finish(Transfer& transfer, int curlCode) {
  const auto code = static_cast<CURLcode>(curlCode);
  WebRequest& request = *transfer.request;
  curl_multi_remove_handle(Multi(multi_), transfer.easy);
  // CURLE_OK means an answer came back, whatever its status: a 404 or 500 also goes to Complete.
  if (code == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    request.responseHeaders_ = ResponseHeaders(transfer.easy);
    request.Complete(status);
  } else if (transfer.tooLarge) {
    request.Fail("the answer is larger than " + std::to_string(kMaxResponseBytes) + " bytes");
  } else {
    std::string text = curl_easy_strerror(code);
    // errorText starts out empty and curl may leave it so; when filled, it adds detail to the
    // general description.
    if (transfer.errorText[0] != '\0') text += std::string(": ") + transfer.errorText;
    request.Fail(std::move(text));
  }
  // This destroys the transfer and its easy handle, so it must come last: the headers and error
  // text are read from them above.
  std::erase_if(transfers_, [&](const std::unique_ptr<Transfer>& t) { return t.get() == &transfer; });
}

/*
 * Carries one POST from its creation to its answer and lets a routine wait for that end. The
 * request fields are filled in first; Complete or Fail later closes the request, and both set
 * done_, the flag that WaitForWebRequest polls through IsDone.
 */
#include "platform/web/WebRequest.h"

#include <algorithm>
#include <cctype>

#include "platform/log/Debug.h"

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
  // The constructor is private and std::make_shared could not reach it, hence the plain new.
  std::shared_ptr<WebRequest> request(new WebRequest());
  request->url_ = std::move(url);
  request->body_ = std::move(body);
  request->contentType_ = std::move(contentType);
  return request;
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
  const auto breaksLine = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
  // A colon would end the name early: the name "A:B" with the value "c" would go out as header "A"
  // with the value "B: c".
  if (name.empty() || name.find(':') != std::string::npos || breaksLine(name) || breaksLine(value)) {
    // The value is not shown: headers carry credentials.
    Debug::LogError(
        "Web request header '" + (breaksLine(name) ? std::string("?") : name) +
        "' refused: a name must be non-empty and without ':', and neither name nor value may break the line.");
    return;
  }
  headers_.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> WebRequest::responseHeader(std::string_view name) const {
  const auto sameName = [name](const std::string& other) {
    // The four-iterator std::equal also compares lengths, so a mere prefix does not match.
    // std::tolower is undefined for negative values, hence the casts to unsigned char.
    return std::equal(other.begin(), other.end(), name.begin(), name.end(), [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
  };
  for (const auto& [headerName, value] : responseHeaders_) {
    if (sameName(headerName)) return value;
  }
  return std::nullopt;
}

void WebRequest::Complete(long responseCode) {
  responseCode_ = responseCode;
  done_ = true;
}

void WebRequest::Fail(std::string error) {
  networkError_ = true;
  error_ = std::move(error);
  // Whatever part of an answer had arrived is dropped, so a failed request never shows half a body
  // or a stale status.
  text_.clear();
  responseHeaders_.clear();
  responseCode_ = 0;
  done_ = true;
}

WaitForWebRequest::WaitForWebRequest(std::shared_ptr<const WebRequest> request)
    : RoutineAwaitable(Poll(0)), request_(std::move(request)) {
  // The raw pointer stays valid because request_ shares ownership; it is read from the member, as
  // the parameter has been moved from.
  wait_.target = request_.get();
  wait_.isDone = &IsDone;
}

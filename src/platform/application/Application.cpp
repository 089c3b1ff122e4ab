/*
 * Opens links through one replaceable, process-wide callback, and reports false when there is no
 * link or no callback.
 */
#include "platform/application/Application.h"

#include "platform/log/Debug.h"

namespace {

// Built on first use, so an opener can be installed even during static initialisation.
Application::LinkOpener& Opener() {
  static Application::LinkOpener opener;
  return opener;
}

}  // namespace

bool Application::OpenURL(std::string_view url) {
  if (url.empty()) {
    Debug::LogWarning("OpenURL: no link given");
    return false;
  }
  if (!Opener()) {
    Debug::LogWarning("OpenURL: no link opener on this platform, not opened: " + std::string(url));
    return false;
  }
  return Opener()(std::string(url));
}

void Application::SetLinkOpener(LinkOpener opener) { Opener() = std::move(opener); }

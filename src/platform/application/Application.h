#pragma once

#include <functional>
#include <string>
#include <string_view>

// Services of the application as a whole that the platform provides: for now, opening a link
// in the system's browser or store. The window build installs the real opener; without one
// (headless, tests) a request is logged and refused.
class Application {
public:
  // Returns true when the system accepted the link.
  using LinkOpener = std::function<bool(const std::string& url)>;

  static bool OpenURL(std::string_view url);
  // Replaces the opener; an empty one removes it.
  static void SetLinkOpener(LinkOpener opener);
};

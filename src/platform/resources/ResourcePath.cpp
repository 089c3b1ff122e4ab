/*
 * Checks a path by plain text rules, without touching the file system, and gives the first problem
 * found.
 */
#include "platform/resources/ResourcePath.h"

std::string ResourcePathProblem(std::string_view resourcePath) {
  if (resourcePath.empty()) return "the path is empty";
  if (resourcePath.front() == '/') return "absolute paths are not resource paths";
  if (resourcePath.find('\\') != std::string_view::npos) return "backslashes are not allowed";
  if (resourcePath.find('\0') != std::string_view::npos) return "NUL characters are not allowed";
  std::string_view rest = resourcePath;
  while (true) {
    const std::size_t slash = rest.find('/');
    const std::string_view segment = rest.substr(0, slash);
    if (segment.empty()) return "empty path segments are not allowed";
    if (segment == "." || segment == "..") return "'.' and '..' segments are not allowed";
    if (slash == std::string_view::npos) return {};
    // A trailing slash leaves rest empty, so the next pass refuses it: "a/" yields "a", then "".
    // Segments are compared whole, so "..a" passes.
    rest.remove_prefix(slash + 1);
  }
}

/*
 * Resolves resource paths against one shared list of root folders and reads the files found.
 * Locate and LoadBytes both check the path before they search, and LoadText builds on LoadBytes,
 * so refusals and failures are logged in one place.
 */
#include "platform/resources/Resources.h"

#include <system_error>

#include "platform/fs/ReadFile.h"
#include "platform/log/Debug.h"
#include "platform/resources/ResourcePath.h"

namespace {

std::vector<std::filesystem::path>& RootList() {
  static std::vector<std::filesystem::path> roots;
  return roots;
}

bool IsUsable(std::string_view resourcePath) {
  const std::string problem = ResourcePathProblem(resourcePath);
  if (problem.empty()) return true;
  Debug::LogError("Resources: refused resource path \"" + std::string(resourcePath) + "\": " + problem);
  return false;
}

// Expects a path that IsUsable has accepted: joining an absolute path to a root with the /
// operator would drop the root.
std::optional<std::filesystem::path> Find(std::string_view resourcePath) {
  for (const auto& root : RootList()) {
    std::filesystem::path candidate = root / std::filesystem::path(resourcePath);
    std::error_code ec;
    // With the error_code overload a root that is missing or unreadable counts as not holding the
    // file, and the search goes on instead of throwing.
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::string RootsText() {
  std::string text;
  for (const auto& root : RootList()) {
    if (!text.empty()) text += ", ";
    text += root.string();
  }
  return text.empty() ? "no roots set" : text;
}

}  // namespace

void Resources::SetRoots(std::vector<std::filesystem::path> roots) { RootList() = std::move(roots); }

void Resources::AddRoot(std::filesystem::path root) { RootList().push_back(std::move(root)); }

const std::vector<std::filesystem::path>& Resources::Roots() { return RootList(); }

std::optional<std::filesystem::path> Resources::Locate(std::string_view resourcePath) {
  if (!IsUsable(resourcePath)) return std::nullopt;
  return Find(resourcePath);
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view resourcePath) {
  // Checked here rather than through Locate, so that a refused path is not logged a second time as
  // not found.
  if (!IsUsable(resourcePath)) return std::nullopt;
  const auto file = Find(resourcePath);
  if (!file) {
    Debug::LogError("Resources: \"" + std::string(resourcePath) + "\" not found (" + RootsText() + ")");
    return std::nullopt;
  }
  auto bytes = ReadFileBytes(*file);
  if (!bytes) {
    Debug::LogError("Resources: cannot read \"" + std::string(resourcePath) + "\": " + bytes.Error().ToString());
    return std::nullopt;
  }
  return std::move(bytes).Value();
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) {
  const auto bytes = LoadBytes(resourcePath);
  if (!bytes) return std::nullopt;
  // Bytes are copied unchanged: no decoding, no line-ending conversion, and NUL bytes are kept.
  return std::string(bytes->begin(), bytes->end());
}

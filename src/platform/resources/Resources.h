#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Raw resource bytes by resource path (see ResourcePath.h), looked up in a list of root folders
// (the source assets, the tables built from them). A refused path or a missing file gives
// nullopt and one log line, never an exception. The roots are set at start on the main thread.
class Resources {
public:
  // Searched in order; the first root holding the file wins.
  static void SetRoots(std::vector<std::filesystem::path> roots);
  static void AddRoot(std::filesystem::path root);
  static const std::vector<std::filesystem::path>& Roots();

  static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view resourcePath);
  static std::optional<std::string> LoadText(std::string_view resourcePath);
  // The file a resource path resolves to. Logs a refused path, but not a missing file, so it
  // can be used to ask whether a resource exists.
  static std::optional<std::filesystem::path> Locate(std::string_view resourcePath);
};

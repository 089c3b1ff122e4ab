#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

// Replaces a file so that a reader (or the next start after a crash) sees either the complete
// old contents or the complete new ones, never a mix: the bytes go to a temporary file in the
// same folder, which is flushed to disk and then renamed over the target.
class AtomicFile {
public:
  // An error when the file could not be replaced; the old file is then untouched and no
  // temporary file is left behind.
  static Result<void> Write(const std::filesystem::path& file, std::string_view contents);

  // Deletes the temporary files of `file` that an interrupted Write (a crash, a kill, a power
  // cut between creating and renaming them) left behind, and returns their names. A temporary
  // whose writing process still runs is kept: it may be about to be renamed.
  static std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& file);

  // Runs after the temporary file is complete and before it is renamed over the target.
  // Returning false makes Write fail at that point, as a crash or a full disk would. Tests use
  // it to show that an interrupted write leaves the old file intact; nullptr removes the hook.
  using BeforeRenameHook = std::function<bool(const std::filesystem::path& temporaryFile)>;
  static void SetBeforeRenameHook(BeforeRenameHook hook);
};

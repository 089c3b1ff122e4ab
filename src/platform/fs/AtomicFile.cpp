#include "platform/fs/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>

namespace {

std::mutex gHookMutex;
AtomicFile::BeforeRenameHook gBeforeRename;

AtomicFile::BeforeRenameHook CurrentHook() {
  std::lock_guard lock(gHookMutex);
  return gBeforeRename;
}

Error SystemError(const std::string& what, const std::filesystem::path& file) {
  return Error(what + " " + file.string() + ": " + std::strerror(errno));
}

constexpr std::string_view kTemporaryInfix = ".tmp-";

// "<file>.tmp-<pid>-<n>": the writer's process id tells a stale temporary from one in flight.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temporary = file;
  temporary += std::string(kTemporaryInfix) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  return temporary;
}

// The process id in the name of one of `fileName`'s temporaries, or 0 for any other name.
pid_t WriterOf(std::string_view name, std::string_view fileName) {
  if (!name.starts_with(fileName)) return 0;
  name.remove_prefix(fileName.size());
  if (!name.starts_with(kTemporaryInfix)) return 0;
  name.remove_prefix(kTemporaryInfix.size());
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (error != std::errc() || pid <= 0 || end == name.data() + name.size() || *end != '-') return 0;
  return pid;
}

// This process writes its files one at a time from start to rename, so none of its own
// temporaries is in flight while it looks; another live process may be mid-write.
bool IsStale(pid_t writer) { return writer == ::getpid() || (::kill(writer, 0) != 0 && errno == ESRCH); }

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

Result<void> WriteAndSync(const std::filesystem::path& temporary, std::string_view contents) {
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return SystemError("cannot create", temporary);
  const bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
  // errno of the failed write, before close can change it.
  Error writeError = ok ? Error() : SystemError("cannot write", temporary);
  const bool closed = ::close(fd) == 0;
  if (!ok) return writeError;
  if (!closed) return SystemError("cannot close", temporary);
  return Ok();
}

// Makes the rename itself durable; a failure here does not undo the replacement, so it is ignored.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

Result<void> AtomicFile::Write(const std::filesystem::path& file, std::string_view contents) {
  const std::filesystem::path temporary = TemporaryNameFor(file);
  if (auto written = WriteAndSync(temporary, contents); !written) {
    ::unlink(temporary.c_str());
    return written;
  }
  if (const auto hook = CurrentHook(); hook && !hook(temporary)) {
    ::unlink(temporary.c_str());
    return Error("writing " + file.string() + " was interrupted before the rename");
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    Error replaceError = SystemError("cannot replace", file);
    ::unlink(temporary.c_str());
    return replaceError;
  }
  SyncFolder(file.parent_path());
  return Ok();
}

std::vector<std::filesystem::path> AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& file) {
  std::vector<std::filesystem::path> removed;
  const std::string fileName = file.filename().string();
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    const pid_t writer = WriterOf(it->path().filename().string(), fileName);
    if (writer == 0 || !IsStale(writer)) continue;
    std::error_code removeError;
    if (std::filesystem::remove(it->path(), removeError)) removed.push_back(it->path());
  }
  return removed;
}

void AtomicFile::SetBeforeRenameHook(BeforeRenameHook hook) {
  std::lock_guard lock(gHookMutex);
  gBeforeRename = std::move(hook);
}

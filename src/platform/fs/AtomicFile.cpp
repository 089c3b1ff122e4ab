#include "platform/fs/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace {

std::mutex gHookMutex;
AtomicFile::BeforeRenameHook gBeforeRename;

AtomicFile::BeforeRenameHook CurrentHook() {
  std::lock_guard lock(gHookMutex);
  return gBeforeRename;
}

bool Fail(std::string* error, const std::string& reason) {
  if (error != nullptr) *error = reason;
  return false;
}

std::string SystemError(const std::string& what, const std::filesystem::path& file) {
  return what + " " + file.string() + ": " + std::strerror(errno);
}

std::filesystem::path TemporaryNameFor(const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temporary = file;
  temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  return temporary;
}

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

bool WriteAndSync(const std::filesystem::path& temporary, std::string_view contents, std::string* error) {
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, SystemError("cannot create", temporary));
  const bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
  const std::string reason = ok ? std::string() : SystemError("cannot write", temporary);
  const bool closed = ::close(fd) == 0;
  if (!ok) return Fail(error, reason);
  if (!closed) return Fail(error, SystemError("cannot close", temporary));
  return true;
}

// Makes the rename itself durable; a failure here does not undo the replacement, so it is ignored.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view contents, std::string* error) {
  const std::filesystem::path temporary = TemporaryNameFor(file);
  if (!WriteAndSync(temporary, contents, error)) {
    ::unlink(temporary.c_str());
    return false;
  }
  if (const auto hook = CurrentHook(); hook && !hook(temporary)) {
    ::unlink(temporary.c_str());
    return Fail(error, "writing " + file.string() + " was interrupted before the rename");
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    const std::string reason = SystemError("cannot replace", file);
    ::unlink(temporary.c_str());
    return Fail(error, reason);
  }
  SyncFolder(file.parent_path());
  return true;
}

void AtomicFile::SetBeforeRenameHook(BeforeRenameHook hook) {
  std::lock_guard lock(gHookMutex);
  gBeforeRename = std::move(hook);
}

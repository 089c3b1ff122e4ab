#include "platform/fs/ReadFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

Result<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file) {
  const auto fail = [&file](std::string reason) { return Error(std::move(reason)).WithSource(file.string()); };
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (ec) return fail(ec.message());
  if (!std::filesystem::is_regular_file(status)) return fail("not a regular file");

  std::ifstream in(file, std::ios::binary);
  if (!in) return fail(std::strerror(errno));
  std::vector<std::uint8_t> bytes;
  char buffer[64 * 1024];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.insert(bytes.end(), buffer, buffer + in.gcount());
  }
  if (in.bad()) return fail("read error");
  return bytes;
}

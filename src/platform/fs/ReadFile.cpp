/*
 * Reads a regular file in chunks of up to 64 KiB under a byte limit, turning each refusal or
 * failure into an Error whose source is the file's path.
 */
#include "platform/fs/ReadFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

namespace {

std::string TooLarge(std::size_t maxBytes) { return "larger than the limit of " + std::to_string(maxBytes) + " bytes"; }

}  // namespace

Result<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file, std::size_t maxBytes) {
  const auto fail = [&file](std::string reason) { return Error(std::move(reason)).WithSource(file.string()); };
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (ec) return fail(ec.message());
  if (!std::filesystem::is_regular_file(status)) return fail("not a regular file");
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  // A failed size query is not fatal, because the loop below applies the same limit to the bytes
  // it really reads.
  if (!ec && size > maxBytes) return fail(TooLarge(maxBytes));

  std::ifstream in(file, std::ios::binary);
  if (!in) return fail(std::strerror(errno));
  std::vector<std::uint8_t> bytes;
  char buffer[64 * 1024];
  // The size above may be stale: the file can grow while it is read.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    const auto count = static_cast<std::size_t>(in.gcount());
    // Subtracting cannot wrap, since bytes.size() never exceeds maxBytes here. With a limit of
    // 100000, the first 65536 bytes leave 34464, so a second full chunk is refused.
    if (count > maxBytes - bytes.size()) return fail(TooLarge(maxBytes));
    bytes.insert(bytes.end(), buffer, buffer + count);
  }
  if (in.bad()) return fail("read error");
  return bytes;
}

#include "platform/fs/ReadFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace {

std::optional<std::vector<std::uint8_t>> Fail(std::string* error, std::string reason) {
  if (error != nullptr) *error = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (ec) return Fail(error, file.string() + ": " + ec.message());
  if (!std::filesystem::is_regular_file(status)) return Fail(error, file.string() + ": not a regular file");

  std::ifstream in(file, std::ios::binary);
  if (!in) return Fail(error, file.string() + ": " + std::strerror(errno));
  std::vector<std::uint8_t> bytes;
  char buffer[64 * 1024];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.insert(bytes.end(), buffer, buffer + in.gcount());
  }
  if (in.bad()) return Fail(error, file.string() + ": read error");
  return bytes;
}

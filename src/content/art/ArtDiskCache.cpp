/*
 * Answers drawing requests from files, and falls back to the wrapped source when no valid file
 * exists. Each public request is turned into one text that spells out its parameters; Through
 * hashes that text, tries Read, and otherwise draws and passes a successful image to Write. Read
 * and Write must agree on the header's field order and widths, and on the pixel hash. The numbers
 * are stored in the machine's own byte order, so the files suit the kind of machine that wrote
 * them.
 */
#include "content/art/ArtDiskCache.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/log/Debug.h"

namespace {

constexpr std::array<char, 8> kMagic{'S', 'L', 'O', 'T', 'A', 'R', 'T', '\n'};
// magic, format version, width, height, key check, pixel checksum
constexpr std::size_t kHeaderBytes = 8 + 4 + 4 + 4 + 8 + 8;
// Changing any of these seeds, or the hash itself, makes the files already kept miss.
constexpr std::uint64_t kNameSeed = 0x243F6A8885A308D3ULL;
constexpr std::uint64_t kCheckSeed = 0x13198A2E03707344ULL;
constexpr std::uint64_t kPixelSeed = 0xA4093822299F31D0ULL;

// Needs by between 1 and 63, as shifting a 64-bit value by 64 is undefined.
std::uint64_t Rotl(std::uint64_t v, int by) { return (v << by) | (v >> (64 - by)); }

std::uint64_t Avalanche(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDULL;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ULL;
  h ^= h >> 33;
  return h;
}

// A fast 64-bit hash (not a cryptographic one): it names files and finds damaged pixels, and
// runs over megabytes of them at start-up, so it takes eight bytes at a time in four lanes whose
// multiplies overlap.
std::uint64_t Hash(const std::uint8_t* bytes, std::size_t count, std::uint64_t seed) {
  constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL, kPrime2 = 0xC2B2AE3D27D4EB4FULL;
  std::array<std::uint64_t, 4> lanes{seed + kPrime1, seed ^ kPrime2, seed, seed - kPrime1};
  const auto step = [&](std::uint64_t lane, std::uint64_t word) { return Rotl(lane + word * kPrime2, 31) * kPrime1; };
  std::size_t at = 0;
  // A 45-byte input takes one 32-byte block here, one 8-byte word below into lane 0, and its last
  // 5 bytes as a zero-padded tail into lane 1.
  for (; at + 32 <= count; at += 32) {
    for (std::size_t i = 0; i < 4; ++i) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes + at + i * 8, 8);
      lanes[i] = step(lanes[i], word);
    }
  }
  for (; at + 8 <= count; at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + at, 8);
    lanes[0] = step(lanes[0], word);
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, bytes + at, count - at);
  lanes[1] = step(lanes[1], tail);
  // Mixing in the length tells apart inputs that differ only in trailing zero bytes, which the
  // padded tail would hide.
  std::uint64_t h = count * kPrime1;
  for (std::uint64_t lane : lanes) h = Avalanche(h ^ lane) * kPrime2;
  return Avalanche(h);
}

std::uint64_t Hash(std::string_view text, std::uint64_t seed) {
  return Hash(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), seed);
}

template <typename T>
void Put(std::string& out, T value) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  out.append(bytes, sizeof(T));
}

// Advances the cursor past the value, so fields must be taken in the order Write puts them; the
// caller ensures enough bytes remain.
template <typename T>
T Take(const char*& cursor) {
  T value;
  std::memcpy(&value, cursor, sizeof(T));
  cursor += sizeof(T);
  return value;
}

}  // namespace

// Holds the source by reference, so it must outlive the cache; its fingerprint is read once, here.
ArtDiskCache::ArtDiskCache(ArtSource& source, std::filesystem::path folder)
    : source_(source), folder_(std::move(folder)), fingerprint_(source.Fingerprint()) {}

ArtResult ArtDiskCache::RasterizeSvg(std::string_view svg, int width, int height) {
  return Through(fmt::format("svg {}x{}\n{}", width, height, svg),
                 [&] { return source_.RasterizeSvg(svg, width, height); });
}

ArtResult ArtDiskCache::RenderEmoji(std::string_view utf8, int size) {
  return Through(fmt::format("emoji {}\n{}", size, utf8), [&] { return source_.RenderEmoji(utf8, size); });
}

ArtResult ArtDiskCache::RenderText(std::string_view utf8, const TextArtStyle& style) {
  const Color& c = style.color;
  // The {:a} form writes each colour channel as an exact hexadecimal float, so nearly equal
  // colours do not share a request. The free text comes last, where it cannot be mistaken for the
  // parameters before it.
  return Through(fmt::format("text {} {} {:a} {:a} {:a} {:a}\n{}", static_cast<int>(style.font), style.pixelSize, c.r,
                             c.g, c.b, c.a, utf8),
                 [&] { return source_.RenderText(utf8, style); });
}

// Both hashes cover the same text under different seeds, so a request whose file name collides
// with another's is still caught by the check stored in the file.
ArtDiskCache::Key ArtDiskCache::KeyOf(std::string_view request) const {
  std::string whole = fmt::format("{}\n{}\n", kFormatVersion, fingerprint_);
  whole += request;
  return {Hash(whole, kNameSeed), Hash(whole, kCheckSeed)};
}

std::filesystem::path ArtDiskCache::FileOf(const Key& key) const {
  return folder_ / fmt::format("{:016x}.art", key.name);
}

ArtResult ArtDiskCache::Through(std::string_view request, const std::function<ArtResult()>& draw) {
  const Key key = KeyOf(request);
  if (ArtResult kept = Read(key)) return kept;
  ArtResult drawn = draw();
  if (drawn) Write(key, *drawn);
  return drawn;
}

ArtResult ArtDiskCache::Read(const Key& key) const {
  const std::filesystem::path file = FileOf(key);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size < kHeaderBytes) return Error("no usable file");
  std::ifstream in(file, std::ios::binary);
  std::array<char, kHeaderBytes> header{};
  if (!in.read(header.data(), header.size())) return Error("unreadable header");
  const char* cursor = header.data();
  if (std::memcmp(cursor, kMagic.data(), kMagic.size()) != 0) return Error("not an art file");
  cursor += kMagic.size();
  const auto version = Take<std::uint32_t>(cursor);
  const auto width = Take<std::uint32_t>(cursor);
  const auto height = Take<std::uint32_t>(cursor);
  const auto check = Take<std::uint64_t>(cursor);
  const auto checksum = Take<std::uint64_t>(cursor);
  constexpr auto kMax = static_cast<std::uint32_t>(kMaxSide);
  if (version != kFormatVersion || check != key.check) return Error("another key or version");
  if (width == 0 || height == 0 || width > kMax || height > kMax) return Error("size out of range");
  Pixels image{static_cast<int>(width), static_cast<int>(height), {}};
  const std::size_t bytes = RgbaBytes(image.width, image.height);
  // Checked before the buffer is resized, so the allocation never exceeds what the file really
  // holds.
  if (size != kHeaderBytes + bytes) return Error("the file's length does not match its header");
  image.rgba.resize(bytes);
  if (!in.read(reinterpret_cast<char*>(image.rgba.data()), static_cast<std::streamsize>(bytes))) {
    return Error("short read");
  }
  if (Hash(image.rgba.data(), bytes, kPixelSeed) != checksum) return Error("damaged pixels");
  return image;
}

void ArtDiskCache::Write(const Key& key, const Pixels& image) {
  // Read refuses sides above kMaxSide, so keeping such an image would only cost a write on each
  // run.
  if (image.empty() || image.width > kMaxSide || image.height > kMaxSide ||
      image.rgba.size() != RgbaBytes(image.width, image.height)) {
    return;
  }
  std::string header;
  header.append(kMagic.data(), kMagic.size());
  Put(header, kFormatVersion);
  Put(header, static_cast<std::uint32_t>(image.width));
  Put(header, static_cast<std::uint32_t>(image.height));
  Put(header, key.check);
  Put(header, Hash(image.rgba.data(), image.rgba.size(), kPixelSeed));

  // Written beside its final name and renamed into place, so another run never reads half a
  // file. No sync: a file cut short by a crash fails its checks and is drawn again.
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path file = FileOf(key);
  std::filesystem::path temporary = file;
  // The process id and counter keep temporary names distinct between running processes and between
  // writes in this one.
  temporary += fmt::format(".tmp-{}-{}", ::getpid(), counter++);
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  bool written = false;
  if (!error) {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    out.write(reinterpret_cast<const char*>(image.rgba.data()), static_cast<std::streamsize>(image.rgba.size()));
    // Closing flushes the buffer, so a full disk shows up in fail() before the rename rather than
    // after it.
    out.close();
    written = !out.fail();
    if (written) std::filesystem::rename(temporary, file, error);
  }
  if (written && !error) return;
  // This call overwrites error, so the outcome has to be tested above first; removing a file that
  // was never created is no failure.
  std::filesystem::remove(temporary, error);
  if (!writeFailed_) {
    Debug::LogWarning(
        fmt::format("Art cache: cannot keep drawn art in {}; it is drawn afresh each run", folder_.string()));
    writeFailed_ = true;
  }
}

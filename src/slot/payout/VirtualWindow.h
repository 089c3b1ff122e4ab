#pragma once

#include <cstdint>
#include <vector>

namespace Zelto {

// The calculator's window: a symbol id (the ray caster's ID) for every row of every reel,
// written from strip symbols instead of read from tiles. Rows are numbered from the top.
class VirtualWindow {
public:
  static constexpr std::int32_t kNoPosition = -1;

  VirtualWindow() = default;
  explicit VirtualWindow(const std::vector<std::int32_t>& rowsPerReel);

  std::int32_t ReelsCount() const { return static_cast<std::int32_t>(offsets_.size()); }
  std::int32_t Rows(std::int32_t reel) const { return rows_[static_cast<std::size_t>(reel)]; }
  std::int32_t ID(std::int32_t reel, std::int32_t row) const { return ids_[Index(reel, row)]; }
  void SetID(std::int32_t reel, std::int32_t row, std::int32_t id) { ids_[Index(reel, row)] = id; }
  // Fills a reel's rows from symbols starting at the stop's own: the lowest row gets
  // ordering[0], the row above it ordering[1], and so on up to the top row.
  void SetColumn(std::int32_t reel, const std::vector<std::int32_t>& ordering);
  // Every id of the window: reels left to right, rows top first.
  const std::vector<std::int32_t>& IDs() const { return ids_; }

private:
  std::size_t Index(std::int32_t reel, std::int32_t row) const {
    return offsets_[static_cast<std::size_t>(reel)] + static_cast<std::size_t>(row);
  }

  std::vector<std::int32_t> rows_;
  std::vector<std::size_t> offsets_;
  std::vector<std::int32_t> ids_;
};

}  // namespace Zelto

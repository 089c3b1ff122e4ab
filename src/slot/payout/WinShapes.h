#pragma once

#include <cstdint>
#include <vector>

namespace Zelto {

// How the stop combinations win, by shape rather than by amount: how many of them pay on k lines
// while a scatter row pays for s scatters (s = 0 when no scatter row pays). What a spin adds to
// the level progress depends on exactly these two numbers, so the level economy is read from it.
struct WinShapes {
  std::int32_t lines = 0;
  std::int32_t maxScatters = 0;      // the window's positions: the largest scatter count
  std::vector<std::int64_t> combos;  // [s * (lines + 1) + k]

  WinShapes() = default;
  WinShapes(std::int32_t linesCount, std::int32_t windowPositions);

  void Add(std::int32_t paidScatters, std::int32_t winLines, std::int64_t count = 1) {
    combos[Index(paidScatters, winLines)] += count;
  }
  std::int64_t At(std::int32_t paidScatters, std::int32_t winLines) const {
    return combos[Index(paidScatters, winLines)];
  }
  void Merge(const WinShapes& other);
  std::int64_t Total() const;

private:
  std::size_t Index(std::int32_t paidScatters, std::int32_t winLines) const {
    return static_cast<std::size_t>(paidScatters) * static_cast<std::size_t>(lines + 1) +
           static_cast<std::size_t>(winLines);
  }
};

}  // namespace Zelto

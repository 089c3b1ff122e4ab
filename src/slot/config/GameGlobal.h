#pragma once

#include <chrono>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace Zelto {

class GameGlobal {
public:
  // Fisher-Yates shuffle in place with a generator seeded from the clock.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    if (list.size() < 2) return;
    std::mt19937_64 generator(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    for (std::size_t i = list.size() - 1; i > 0; --i) {
      std::uniform_int_distribution<std::size_t> pick(0, i);
      using std::swap;
      swap(list[i], list[pick(generator)]);
    }
  }
};

}  // namespace Zelto

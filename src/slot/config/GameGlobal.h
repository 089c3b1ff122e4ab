#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/random/Random.h"

namespace Zelto {

class GameGlobal {
public:
  // Fisher-Yates shuffle in place, drawing from the game's random numbers (so a seeded run
  // shuffles alike).
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    if (list.size() < 2) return;
    for (std::size_t i = list.size() - 1; i > 0; --i) {
      const auto pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(i) + 1));
      using std::swap;
      swap(list[i], list[pick]);
    }
  }
};

}  // namespace Zelto

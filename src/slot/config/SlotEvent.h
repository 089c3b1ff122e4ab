#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Zelto {

// An event hook configured with the machine: the machine file names the handlers (for
// instance "ShowFortuneWheel"), the scene binds callbacks to those names, and the slot core
// fires the hook at the moment its owner's rules say.
class SlotEvent {
public:
  // Handler names as written in the machine file; the scene that builds the machine binds them.
  std::vector<std::string> handlers;

  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  bool HasListeners() const { return !listeners_.empty(); }
  // Calls every listener in the order added. A listener may add listeners; they run next time.
  void Invoke() const {
    const auto current = listeners_;
    for (const auto& listener : current) listener();
  }

private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace Zelto

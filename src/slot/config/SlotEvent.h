#pragma once

#include <string>
#include <vector>

#include "platform/event/ChangeEvent.h"

namespace Zelto {

// An event hook configured with the machine: the machine file names the handlers (for
// instance "ShowFortuneWheel"), the scene binds callbacks to those names, and the slot core
// raises the hook at the moment its owner's rules say. Handlers follow the rules of ChangeEvent.
class SlotEvent : public ChangeEvent<> {
public:
  // Handler names as written in the machine file; the scene that builds the machine binds them.
  std::vector<std::string> handlers;
};

}  // namespace Zelto

#pragma once

#include "platform/core/Component.h"

namespace ZeltoFW {

// Handlers that only write a debug line, for binding to the wheel's hooks while trying it out.
class TestEvent final : public Component {
public:
  void TestEvent_1();
  void HitEvent2500000();
  void HitEvent10000000();
  void ResultEvent();
};

}  // namespace ZeltoFW

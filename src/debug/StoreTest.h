#pragma once

#include "platform/core/Component.h"

// A scene control's hook for the log console.
class StoreTest : public Component {
public:
  // Finds the log console among the loaded scenes and clears its entries. Without a console
  // it says so in the log and does nothing else.
  void ShowConsole();
};

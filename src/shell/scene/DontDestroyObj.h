#pragma once

#include "platform/core/Component.h"

// Keeps its object alive across scene changes.
class DontDestroyObj final : public Component {
protected:
  void Awake() override;
};

#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;

// Writes the daily reward's time left, as its reward timer last reported it, into a text:
// "HH:MM:SS" with whole days counted into the hours; before the timer's first report, its whole
// span.
class RewardCountdown final : public Component {
public:
  Ref<Text> text;

protected:
  void Update() override;
};

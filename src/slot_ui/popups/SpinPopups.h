#pragma once

#include "platform/core/Ref.h"
#include "slot/spin/SpinServices.h"

namespace Zelto {

class SlotGuiController;

// The popup layer as the spin cycle sees it: forwards to the scene's SlotGuiController, and
// behaves as "no popup layer" once that is gone.
class SpinPopups final : public ISpinPopups {
public:
  explicit SpinPopups(SlotGuiController& gui) : gui_(&gui) {}

  bool HasNoPopUp() const override;
  void ShowMessage(const std::string& caption, const std::string& message, float showTime,
                   std::function<void()> callback) override;
  void ShowBigWin(const std::string& caption, const std::string& message, float showTime) override;
  void ShowMessageJackpot(float showTime, const std::string& message, JackPotType type,
                          std::function<void()> callback) override;
  void ShowMessageJackpot(const std::string& message, JackPotType type) override;

private:
  Ref<SlotGuiController> gui_;
};

}  // namespace Zelto

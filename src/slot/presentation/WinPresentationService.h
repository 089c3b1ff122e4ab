#pragma once

#include "platform/core/Ref.h"
#include "slot/presentation/WinPresentation.h"
#include "slot/spin/SpinServices.h"

namespace Zelto {

// The win presentation as the spin cycle asks for it. Holds the component weakly: once the
// scene's presentation is gone the calls do nothing, and a show that cannot run is over at once.
class WinPresentationService final : public IWinPresentation {
public:
  explicit WinPresentationService(Ref<WinPresentation> presentation) : presentation_(std::move(presentation)) {}

  void WinEffectsShow(bool flashingLines, bool showSymbolParticles) override {
    if (presentation_) presentation_->WinEffectsShow(flashingLines, showSymbolParticles);
  }
  void WinZoomCancel() override {
    if (presentation_) presentation_->WinZoomCancel();
  }
  void WinLightCancel() override {
    if (presentation_) presentation_->WinLightCancel();
  }
  void HideAllLines() override {
    if (presentation_) presentation_->HideAllLines();
  }
  void SetTimeShare(float share) override {
    if (presentation_) presentation_->timeShare = share;
  }
  void FinishShow() override {
    if (presentation_) presentation_->FinishShow();
  }
  void WinSymbolShow(WinShowType winShowType, bool flashLine, LineWinCallback lineWinCallBack,
                     Callback scatterWinCallBack, Callback jackPotWinCallBack, Callback completeCallBack) override {
    if (!presentation_) {
      if (completeCallBack) completeCallBack();
      return;
    }
    presentation_->WinSymbolShow(winShowType, flashLine, std::move(lineWinCallBack), std::move(scatterWinCallBack),
                                 std::move(jackPotWinCallBack), std::move(completeCallBack));
  }

private:
  Ref<WinPresentation> presentation_;
};

}  // namespace Zelto

#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "slot_ui/popups/GuiController.h"
#include "slot_ui/popups/PopUpsController.h"

class GameObject;

namespace Zelto {

// The game-info window: pages (tabs) paged through with next and previous, one of which holds
// a picture of every pay line of the machine.
class PayTableController final : public PopUpsController {
public:
  std::vector<Ref<GameObject>> tabs;
  std::int32_t currTabIndex = 0;
  WindowTemplate payLineHelperPrefab;  // carries a PayLineHelper
  Ref<GameObject> payLinesGridParent;
  bool createPayLinesAuto = true;

  void RefreshWindow() override;
  void NextTab_Click() { StepTab(1); }
  void PrevTab_Click() { StepTab(-1); }

  // One picture per pay line of the scene, in the order of the lines' object names.
  void CreatePayLinesInfo();
  void SetActiveTab(std::int32_t index);

private:
  void StepTab(std::int32_t step);
};

}  // namespace Zelto

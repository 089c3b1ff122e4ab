#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerEvents.h"
#include "shell/GameEnums.h"

// A button that grows by 3 % under the pointer and, when a press is released over it, quits the
// game (QuitGame) or opens the scene named by m_SceneType (ChangeStage); other types do nothing.
class UIButtonScaleGame final : public Component,
                                public IPointerEnterHandler,
                                public IPointerExitHandler,
                                public IPointerDownHandler,
                                public IPointerUpHandler,
                                public IPointerClickHandler {
public:
  static constexpr float kHoverScale = 1.03f;

  EButtonType m_ButtonType = EButtonType::None;
  Vector3 m_LocalScale{1.0f, 1.0f, 1.0f};  // the scale at rest, taken before the first frame
  ESceneType m_SceneType = ESceneType::None;

  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;
  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;

protected:
  void Start() override;
};

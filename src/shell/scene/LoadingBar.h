#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Image;
class LoadScene;

// Fills a bar with the part of a LoadScene delay that has passed, so the wait on the start
// screen reads as loading rather than as a stall.
class LoadingBar final : public Component {
public:
  Ref<LoadScene> m_Loader;
  Ref<Image> m_Fill;  // a filled image

protected:
  void Update() override;
};

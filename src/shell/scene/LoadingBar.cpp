/*
 * Copies the loader's progress into the image's fill on each update, once both references resolve.
 */
#include "shell/scene/LoadingBar.h"

#include "platform/ui/Image.h"
#include "shell/scene/LoadScene.h"

void LoadingBar::Update() {
  LoadScene* loader = m_Loader.get();
  Image* fill = m_Fill.get();
  if (loader != nullptr && fill != nullptr) fill->fillAmount = loader->Progress();
}

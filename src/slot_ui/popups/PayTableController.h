#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "slot_ui/popups/GuiController.h"
#include "slot_ui/popups/PopUpsController.h"

class GameObject;
class Text;

namespace Zelto {

// The game-info window: pages (tabs) paged through with next and previous. When it opens it
// makes its pages from the running machine: the symbol pays, a picture of every pay line (or,
// on a machine that plays all its ways, a page that shows them), and how to play. Each kind
// of page takes as many pages as its entries need, so every page fits its area.
class PayTableController final : public PopUpsController {
public:
  std::vector<Ref<GameObject>> tabs;
  std::int32_t currTabIndex = 0;
  bool createPayLinesAuto = true;  // make the pages when the window opens
  // Templates of a page (carries a PayTablePage) and of the entries put on pages.
  WindowTemplate pagePrefab;
  WindowTemplate iconRowPrefab;        // carries a PayTableIcon
  WindowTemplate payLineHelperPrefab;  // carries a PayLineHelper
  WindowTemplate notePrefab;           // carries a PayTableNote
  Ref<GameObject> pagesParent;         // pages are made under it
  Ref<Text> pageNumberText;            // "2 / 5", optional
  float waysPictureScale = 2.0f;       // of the window picture on the ways page

  void RefreshWindow() override;
  void NextTab_Click() { StepTab(1); }
  void PrevTab_Click() { StepTab(-1); }

  // The pay-line pages: one picture per pay line of the scene, in the order of the lines'
  // object names; a machine that generates all its lines gets one page explaining its ways.
  void CreatePayLinesInfo();
  void SetActiveTab(std::int32_t index);

private:
  void CreatePages();
  // Puts the entries, in order, on as many new pages under `heading` as they need; each page
  // holds as many entries as fit in its area (at least one).
  void AddPages(const std::string& heading, const std::vector<GameObject*>& entries);
  void StepTab(std::int32_t step);
};

}  // namespace Zelto

/*
 * Ties each popup path to the function that builds its object. A path that already has a template
 * is skipped, so the call can be repeated for every scene that adds a popup layer.
 */
#include "content/popups/PopupTemplates.h"

#include "content/popups/ShopContent.h"
#include "content/popups/WindowTemplates.h"
#include "platform/core/Templates.h"

namespace {

// The first builder registered for a path stays; a later one for the same path is silently
// ignored. The builders take no scene, so the lambda drops that argument, and it copies the
// function pointer to outlive this call.
void RegisterOnce(const char* path, GameObject& (*build)()) {
  if (!Templates::Has(path)) Templates::Register(path, [build](Scene&) -> GameObject& { return build(); });
}

}  // namespace

void RegisterPopupTemplates() {
  using namespace PopupPaths;
  RegisterOnce(kMessage, BuildMessageWindow);
  RegisterOnce(kBigWin, BuildBigWinWindow);
  RegisterOnce(kMiniJackpot, BuildMiniJackpotWindow);
  RegisterOnce(kMaxiJackpot, BuildMaxiJackpotWindow);
  RegisterOnce(kMegaJackpot, BuildMegaJackpotWindow);
  RegisterOnce(kLevelUp, BuildLevelUpWindow);
  RegisterOnce(kAbout, BuildAboutWindow);
  RegisterOnce(kBigDeal, BuildBigDealWindow);
  RegisterOnce(kDailyReward, BuildDailyRewardWindow);
  RegisterOnce(kMainMenu, BuildMainMenuWindow);
  RegisterOnce(kSettings, BuildSettingsWindow);
  RegisterOnce(kLevelXP, BuildLevelXPWindow);
  RegisterOnce(kShop, ShopContent::BuildShopWindow);
  // The shop window refers to its tiles by this path, so they need an entry of their own.
  RegisterOnce(ShopContent::kShopTilePath, ShopContent::BuildShopTile);
  RegisterOnce(kHistory, BuildHistoryWindow);
  RegisterOnce(kPayTable, BuildPayTableWindow);
  RegisterOnce(kAutoplay, BuildAutoplayWindow);
  RegisterOnce(kRealityCheck, BuildRealityCheckWindow);
  RegisterOnce(kPayTablePage, BuildPayTablePage);
  RegisterOnce(kPayTableRow, BuildPayTableRow);
  RegisterOnce(kPayTableNote, BuildPayTableNote);
  RegisterOnce(kPayLineHelper, BuildPayLineHelper);
  RegisterOnce(kPayLineCell, BuildPayLineCell);
}

#pragma once

class GameObject;

// Builders of the window templates, each returning the window's root object, named after the
// popup controller's template field ("BigWinPrefab"). Message windows (MessageTemplates.cpp):
GameObject& BuildMessageWindow();
GameObject& BuildBigWinWindow();
GameObject& BuildMiniJackpotWindow();
GameObject& BuildMaxiJackpotWindow();
GameObject& BuildMegaJackpotWindow();
GameObject& BuildLevelUpWindow();
GameObject& BuildAboutWindow();
GameObject& BuildBigDealWindow();
GameObject& BuildDailyRewardWindow();
// Menus and pages (MenuTemplates.cpp, PayTableTemplates.cpp):
GameObject& BuildMainMenuWindow();
GameObject& BuildSettingsWindow();
GameObject& BuildLevelXPWindow();
GameObject& BuildPayTableWindow();
GameObject& BuildPayTablePage();
GameObject& BuildPayTableRow();
GameObject& BuildPayTableNote();
GameObject& BuildPayLineHelper();
GameObject& BuildPayLineCell();
// Autoplay (AutoplayTemplates.cpp):
GameObject& BuildAutoplayWindow();
GameObject& BuildRealityCheckWindow();
// The spin history (HistoryTemplates.cpp):
GameObject& BuildHistoryWindow();

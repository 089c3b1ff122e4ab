#pragma once

// Resource paths of the window templates of the popup layer.
namespace PopupPaths {
inline constexpr const char* kMessage = "Popups/Message";
inline constexpr const char* kMainMenu = "Popups/MainMenu";
inline constexpr const char* kSettings = "Popups/Settings";
inline constexpr const char* kLevelXP = "Popups/LevelXP";
inline constexpr const char* kLevelUp = "Popups/LevelUpCongratulation";
inline constexpr const char* kAbout = "Popups/About";
inline constexpr const char* kBigDeal = "Popups/BigDeal";
inline constexpr const char* kBigWin = "Popups/BigWin";
inline constexpr const char* kDailyReward = "Popups/DailyReward";
inline constexpr const char* kShop = "Popups/Shop";
inline constexpr const char* kHistory = "Popups/History";
inline constexpr const char* kMiniJackpot = "Popups/MiniJackpot";
inline constexpr const char* kMaxiJackpot = "Popups/MaxiJackpot";
inline constexpr const char* kMegaJackpot = "Popups/MegaJackpot";
inline constexpr const char* kPayTable = "Popups/PayTable";
inline constexpr const char* kAutoplay = "Popups/Autoplay";
inline constexpr const char* kRealityCheck = "Popups/RealityCheck";
// Parts of the pay-table window.
inline constexpr const char* kPayTablePage = "Popups/PayTablePage";
inline constexpr const char* kPayTableRow = "Popups/PayTableRow";
inline constexpr const char* kPayTableNote = "Popups/PayTableNote";
inline constexpr const char* kPayLineHelper = "Popups/PayLineHelper";
inline constexpr const char* kPayLineCell = "Popups/PayLineCell";
}  // namespace PopupPaths

// Stored settings holding the main menu's links (empty: the button opens nothing).
inline constexpr const char* kRateUrlSetting = "zt_rate_url";
inline constexpr const char* kSupportUrlSetting = "zt_support_url";

// Registers every window template with the running engine (once per engine).
void RegisterPopupTemplates();

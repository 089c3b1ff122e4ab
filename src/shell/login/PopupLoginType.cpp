/*
 * Turns a popup type into its fixed message, a view of a string literal that stays valid for the
 * whole run.
 */
#include "shell/login/PopupLoginType.h"

std::optional<std::string_view> PopupLoginMessage(EPopupLoginType type) {
  switch (type) {
    case EPopupLoginType::CheckEMailOrPassword: return "Please Check E-Mail or Password !!";
    case EPopupLoginType::CheckPasswordIsSame: return "Please Check Password !!";
    case EPopupLoginType::CheckAccountContent: return "Please Fill All !!";
    case EPopupLoginType::CheckEMail: return "Please Check E-Mail !!";
    case EPopupLoginType::CheckPasswordLength: return "Password must be at least 6 characters !!";
    // These carry no text: they leave the switch for the nullopt below.
    case EPopupLoginType::None:
    case EPopupLoginType::Max: break;
  }
  return std::nullopt;
}

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The messages of the sign-in screen's popup.
enum class EPopupLoginType : std::int32_t {
  None = -1,
  CheckEMailOrPassword = 0,
  CheckPasswordIsSame = 1,
  CheckAccountContent = 2,
  CheckEMail = 3,
  CheckPasswordLength = 4,
  Max = 5,
};

// The text a type puts into the popup; nothing for None and Max, which leave the text as it was.
std::optional<std::string_view> PopupLoginMessage(EPopupLoginType type);

#pragma once

#include <string>

// A control's caption and the hint that explains it.
struct GuiContent {
  std::string text;
  std::string tooltip;
};

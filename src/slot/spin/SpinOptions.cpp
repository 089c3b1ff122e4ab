#include "slot/spin/SpinOptions.h"

#include "platform/settings/Settings.h"

namespace Zelto::SpinOptions {
namespace {

const char* KeyOf(SpinOption option) { return option == SpinOption::Turbo ? kTurboKey : kQuickStopKey; }

}  // namespace

// Any value other than 1 (a hand-edited or damaged file) reads as off: an option the player did
// not turn on never changes how a spin plays.
bool IsOn(SpinOption option) { return Settings::GetInt(KeyOf(option), 0) == 1; }

void Set(SpinOption option, bool on) { Settings::SetInt(KeyOf(option), on ? 1 : 0); }

std::string_view Caption(SpinOption option) { return option == SpinOption::Turbo ? "TURBO" : "QUICK STOP"; }

}  // namespace Zelto::SpinOptions

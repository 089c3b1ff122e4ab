#pragma once

namespace ZeltoFW {

// How the rim lamps flash; the wheel picks one for rest, for the turn and for its end.
enum class LampsFlash { Random = 0, All = 1, Sequence = 2, NoneEnabled = 3, NoneDisabled = 4 };

}  // namespace ZeltoFW

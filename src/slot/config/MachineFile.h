#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"
#include "slot/config/MachineConfig.h"

namespace Zelto {

// Reads a machine from its JSON text. Keys are the configuration field names; omitted keys keep
// the defaults of a new component, unknown keys are logged and skipped, enumerations are
// written by value name. Malformed JSON, a wrong type, a size beyond MachineLimits, a symbol id
// outside `slotIcons`, an empty strip or a line naming a row its reel lacks give an error (all of
// them in CheckMachine); a pay row not sized to the reels is logged and skipped. The result is validated
// (out-of-range values corrected), so it is ready to configure a machine. The error's source is
// `fileName` and its key the path of the fault inside the file (none for the file as a whole):
//   machines/Slot_3X5.json: key "reels[2].symbOrder[5]": symbol id 14 is outside slotIcons (0..11)
Result<MachineConfig> ParseMachine(std::string_view text, std::string_view fileName);

// Loads and parses a machine file by resource path ("machines/Slot_3X5.json").
Result<MachineConfig> LoadMachineFile(std::string_view resourcePath);

}  // namespace Zelto

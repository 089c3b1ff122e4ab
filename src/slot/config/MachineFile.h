#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "slot/config/MachineConfig.h"

namespace Zelto {

// Why a machine file could not be used: the file, the key path inside it
// ("reels[2].symbOrder[5]"; empty for the file as a whole) and the problem.
struct MachineFileError {
  std::string file;
  std::string keyPath;
  std::string problem;

  // "machines/Slot_3X5.json: reels[2].symbOrder[5]: symbol id 14 is outside slotIcons (0..11)"
  std::string Message() const;
};

// Reads a machine from its JSON text. Keys are the configuration field names; omitted keys keep
// the defaults of a new component, unknown keys are logged and skipped, enumerations are
// written by value name. Malformed JSON, a wrong type, a symbol id outside `slotIcons`, an
// empty strip or a line naming a row its reel lacks give an error. The result is validated
// (out-of-range values corrected), so it is ready to configure a machine.
std::variant<MachineConfig, MachineFileError> ParseMachine(std::string_view text, std::string_view fileName);

// Loads and parses a machine file by resource path ("machines/Slot_3X5.json").
std::variant<MachineConfig, MachineFileError> LoadMachineFile(std::string_view resourcePath);

}  // namespace Zelto

/*
 * Turns the scene's service pointers into references that can be called without a null test: an
 * empty slot yields a do-nothing object, and a separate check names the slots left empty.
 */
#include "slot/spin/SpinServices.h"

namespace Zelto {
namespace {

// The service of a given kind, or a shared one that does nothing.
template <class Service>
Service& OrDefault(const std::shared_ptr<Service>& service) {
  // One per service type, made on first use; being static, it outlives the call that returns it.
  static Service none;
  return service ? *service : none;
}

}  // namespace

ISpinPopups& SlotSpinServices::Popups() const { return OrDefault(popups); }
ISpinSounds& SlotSpinServices::Sounds() const { return OrDefault(sounds); }
ISpinControls& SlotSpinServices::Controls() const { return OrDefault(controls); }
IWinPresentation& SlotSpinServices::Presentation() const { return OrDefault(presentation); }
ISpinStage& SlotSpinServices::Stage() const { return OrDefault(stage); }
ISpinObserver& SlotSpinServices::Observer() const { return OrDefault(observer); }

std::vector<std::string_view> SlotSpinServices::Missing() const {
  std::vector<std::string_view> missing;
  if (!popups) missing.emplace_back("popups");
  if (!sounds) missing.emplace_back("sounds");
  if (!controls) missing.emplace_back("controls");
  if (!presentation) missing.emplace_back("presentation");
  if (!stage) missing.emplace_back("stage");
  // The observer is optional, so its empty slot goes unnamed.
  return missing;
}

}  // namespace Zelto

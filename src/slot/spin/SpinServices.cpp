#include "slot/spin/SpinServices.h"

namespace Zelto {
namespace {

// The service of a given kind, or a shared one that does nothing.
template <class Service>
Service& OrDefault(const std::shared_ptr<Service>& service) {
  static Service none;
  return service ? *service : none;
}

}  // namespace

ISpinPopups& SlotSpinServices::Popups() const { return OrDefault(popups); }
ISpinSounds& SlotSpinServices::Sounds() const { return OrDefault(sounds); }
ISpinControls& SlotSpinServices::Controls() const { return OrDefault(controls); }
IWinPresentation& SlotSpinServices::Presentation() const { return OrDefault(presentation); }
ISpinStage& SlotSpinServices::Stage() const { return OrDefault(stage); }

}  // namespace Zelto

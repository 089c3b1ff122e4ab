/*
 * Links the handler names written in a machine's pay-table and scatter rows to member functions of
 * this component. BindRowEvents walks the rows and asks Handler for each name; Handler looks it up
 * in one fixed table and wraps the member function in a callable, which is added to the row's
 * event. When the event is raised later, the call runs the handler, which writes a debug line and,
 * in some cases, opens the wheel, adds level progress or plays a sound.
 */
#include "wheel/SlotEvents.h"

#include <array>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Singleton.h"
#include "platform/log/Debug.h"
#include "slot/config/MachineConfig.h"
#include "slot/config/SlotEvent.h"
#include "slot/wallet/SlotPlayer.h"
#include "slot_ui/sound/SlotSoundController.h"
#include "wheel/MiniGameInstantiator.h"

namespace Zelto {

namespace {

struct NamedHandler {
  std::string_view name;
  void (SlotEvents::*handler)();
};

// Names are compared exactly, including case. A new handler needs an entry here as well as its
// member function, or rows that name it end up in the error log.
constexpr std::array kHandlers{
    NamedHandler{"StartFortuneWheel", &SlotEvents::StartFortuneWheel},
    NamedHandler{"Scatter_3", &SlotEvents::Scatter_3},
    NamedHandler{"Scatter_5", &SlotEvents::Scatter_5},
    NamedHandler{"Bonus5", &SlotEvents::Bonus5},
    NamedHandler{"LineEventAAA", &SlotEvents::LineEventAAA},
};

}  // namespace

SlotEvents* SlotEvents::m_Instance = nullptr;

void SlotEvents::Awake() { ClaimSingleton<SingletonPolicy::MostRecentWins>(m_Instance, this); }

void SlotEvents::OnDestroy() { ReleaseSingleton(m_Instance, this); }

bool SlotEvents::MiniGameStarted() const {
  const ZeltoFW::MiniGameInstantiator* instantiator = Instantiator.get();
  return instantiator != nullptr && instantiator->MiniGame() != nullptr;
}

void SlotEvents::StartFortuneWheel() {
  Debug::Log("-------------- mini game start --------------------");
  // Without an instantiator the log line is all that happens.
  if (ZeltoFW::MiniGameInstantiator* instantiator = Instantiator.get()) instantiator->Create(autoStartMiniGame);
}

void SlotEvents::Scatter_3() {
  Debug::Log("-------------- Scatter 3 win --------------------");
  if (SlotPlayer* wallet = SlotPlayer::Instance()) wallet->AddLevelProgress(kScatterLevelProgress);
}

void SlotEvents::Scatter_5() {
  Debug::Log("-------------- Scatter 5 win --------------------");
  if (SlotPlayer* wallet = SlotPlayer::Instance()) wallet->AddLevelProgress(kScatterLevelProgress);
  if (SlotSoundController* sounds = SlotSoundController::Instance()) sounds->SoundPlayWinCoins(0.0f);
}

void SlotEvents::Bonus5() { Debug::Log("-------------- Bonus 5 win --------------------"); }

void SlotEvents::LineEventAAA() { Debug::Log("-------------- AAA win --------------------"); }

std::function<void()> SlotEvents::Handler(std::string_view name) {
  for (const NamedHandler& entry : kHandlers) {
    if (entry.name != name) continue;
    // The member pointer is copied out of the table entry, so one wrapper shape serves every
    // handler.
    return [self = Ref<SlotEvents>(this), handler = entry.handler] {
      if (SlotEvents* events = self.get()) (events->*handler)();
    };
  }
  return {};
}

void SlotEvents::BindRowEvents(MachineConfig& machine) {
  const auto bind = [this](SlotEvent& event, const std::string& row) {
    // Handlers are added in the order the row lists them, and a name listed twice is added twice.
    for (const std::string& name : event.handlers) {
      if (std::function<void()> handler = Handler(name)) {
        event.Add(std::move(handler));
      } else {
        Debug::LogError(
            fmt::format("SlotEvents: {} names the handler '{}', which no slot event answers to", row, name));
      }
    }
  };
  for (std::size_t p = 0; p < machine.payTable.size(); ++p) {
    // Empty pay-table slots are skipped but still counted, so the index in a logged error is the
    // row's real place in the table.
    if (machine.payTable[p]) bind(machine.payTable[p]->LineEvent, fmt::format("payTable[{}].LineEvent", p));
  }
  for (std::size_t s = 0; s < machine.scatterPayTable.size(); ++s) {
    bind(machine.scatterPayTable[s].WinEvent, fmt::format("scatterPayTable[{}].WinEvent", s));
  }
}

}  // namespace Zelto

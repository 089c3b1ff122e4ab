#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ZeltoFW {
class MiniGameInstantiator;
}  // namespace ZeltoFW

namespace Zelto {

struct MachineConfig;

// The handlers a slot scene binds its machine's row events to: the names in a pay-table row's
// LineEvent and a scatter row's WinEvent.
class SlotEvents final : public Component {
public:
  // The one made last.
  static SlotEvents* Instance() { return m_Instance; }
  // What Scatter_3 and Scatter_5 add to the level progress: one whole level.
  static constexpr float kScatterLevelProgress = 100.0f;

  Ref<ZeltoFW::MiniGameInstantiator> Instantiator;
  bool autoStartMiniGame = true;

  // True while the instantiator is there and shows a wheel.
  bool MiniGameStarted() const;

  void StartFortuneWheel();
  void Scatter_3();
  void Scatter_5();
  void Bonus5();
  void LineEventAAA();

  // The handler of that name, calling through a handle so a late event after the scene is gone
  // does nothing; empty for a name this class does not handle.
  std::function<void()> Handler(std::string_view name);
  // Adds the named handlers to every pay-table and scatter row's event, before the machine
  // copies its rows. A name no handler answers to is logged with its row; the row still pays.
  void BindRowEvents(MachineConfig& machine);

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  static SlotEvents* m_Instance;
};

}  // namespace Zelto

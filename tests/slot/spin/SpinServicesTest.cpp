/*
 * Checks that wiring the machine's spin services logs one error for each missing service and none
 * when all five are there. Each case starts from a full set, lets leaveOut remove something, and
 * compares the errors caught during WireSpinServices with the expected list.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "slot/SlotController.h"

namespace Zelto {
namespace {

struct MissingCase {
  const char* name;
  // A plain function pointer is enough because the cases' lambdas capture nothing.
  void (*leaveOut)(SlotSpinServices&);
  std::vector<std::string> errors;
};

// The interfaces are created directly, without fakes, since no spin is played here. The observer
// is left unset, and the case \"None\" shows that its absence is no error.
SlotSpinServices AllFive() {
  return {std::make_shared<ISpinPopups>(), std::make_shared<ISpinSounds>(), std::make_shared<ISpinControls>(),
          std::make_shared<IWinPresentation>(), std::make_shared<ISpinStage>()};
}

std::string Missing(const char* service) {
  return std::string("SlotController: the scene wired no ") + service + " service; the spin goes on without it";
}

class MissingSpinService : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingSpinService, IsNamedInAnErrorWhenTheSceneWiresTheOthers) {
  Engine engine;
  auto& machine = GameObject::Create("Machine").AddComponent<SlotController>();
  SlotSpinServices services = AllFive();
  GetParam().leaveOut(services);
  std::vector<std::string> errors;
  // The callback writes to a local vector, so it is removed again before that vector goes out of
  // scope.
  const int id = Debug::AddLogCallback([&errors](const std::string& message, const std::string&, LogType type) {
    if (type == LogType::Error) errors.push_back(message);
  });
  machine.WireSpinServices(services);
  Debug::RemoveLogCallback(id);
  // Comparing whole vectors also fixes the number and order of the errors: \"All\" expects popups,
  // sounds, controls, presentation, stage.
  EXPECT_EQ(errors, GetParam().errors);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissingSpinService,
    ::testing::Values(
        MissingCase{"None", [](SlotSpinServices&) {}, {}},
        MissingCase{"Popups", [](SlotSpinServices& s) { s.popups.reset(); }, {Missing("popups")}},
        MissingCase{"Sounds", [](SlotSpinServices& s) { s.sounds.reset(); }, {Missing("sounds")}},
        MissingCase{"Controls", [](SlotSpinServices& s) { s.controls.reset(); }, {Missing("controls")}},
        MissingCase{"Presentation", [](SlotSpinServices& s) { s.presentation.reset(); }, {Missing("presentation")}},
        MissingCase{"Stage", [](SlotSpinServices& s) { s.stage.reset(); }, {Missing("stage")}},
        MissingCase{
            "All",
            [](SlotSpinServices& s) { s = {}; },
            {Missing("popups"), Missing("sounds"), Missing("controls"), Missing("presentation"), Missing("stage")}}),
    [](const ::testing::TestParamInfo<MissingCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace Zelto

/*
 * Loads slot scenes through SceneManager and checks what they contain after a few frames. The
 * parameterised tests use one string both as scene name and as machine file name, so the file,
 * loaded a second time by the test, serves as the expected value for the built reels. A second
 * pass over the same machines listens to the log and asks the controller which services are
 * missing. The last test registers a scene of its own over a faulty machine file and expects an
 * error text in place of the machine. Resource roots and scene registrations are set through
 * static calls, so they come before each load.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/slots/SlotSceneBuilder.h"
#include "content/slots/SlotScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/resources/Resources.h"
#include "slot/SlotController.h"
#include "slot/config/MachineFile.h"
#include "slot/reels/RayCaster.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot/reels/SlotSymbol.h"

namespace {

using Zelto::SlotGroupBehavior;

struct SlotSceneTest : ::testing::TestWithParam<const char*> {
  Engine engine;
  SlotSceneTest() { Resources::SetRoots({SLOTS_ASSETS_DIR}); }
};

TEST_P(SlotSceneTest, BuildsTheMachinesReelsOnTheirStops) {
  const std::string name = GetParam();
  const auto loaded = Zelto::LoadMachineFile("machines/" + name + ".json");
  // Stops the test here on a bad file, with the loader's own message, because the result is
  // dereferenced on the next line.
  ASSERT_TRUE(loaded) << loaded.Error().ToString();
  const Zelto::MachineConfig& machine = *loaded;

  RegisterSlotScenes();
  ASSERT_TRUE(SceneManager::LoadScene(name));
  engine.RunFrames(3);
  Scene& scene = SceneManager::GetActiveScene();
  EXPECT_EQ(scene.name(), name);
  ASSERT_NE(scene.Find("SlotMachine"), nullptr);
  EXPECT_NE(scene.Find("ReelFrame"), nullptr);
  EXPECT_NE(scene.Find("Background"), nullptr);

  const auto reels = scene.Find("SlotMachine")->GetComponentsInChildren<SlotGroupBehavior>();
  // Has to be an ASSERT: the loop below uses the same index for the built reels and for the reels
  // of the file.
  ASSERT_EQ(reels.size(), machine.reels.size());
  for (std::size_t i = 0; i < reels.size(); ++i) {
    const SlotGroupBehavior& reel = *reels[i];
    const std::string reelName = "Reel" + std::to_string(i + 1);
    EXPECT_EQ(reel.gameObject().name(), reelName);
    // The nested object repeats the reel's name in brackets, so the first reel must have a child
    // "Reel(Reel1)".
    ASSERT_NE(reel.transform().Find("Reel(" + reelName + ")"), nullptr);
    EXPECT_EQ(static_cast<int>(reel.slotSymbols.size()), machine.slotTilesCount);
    // Fatal on a mismatch, since the row loop indexes the ray casters by the row count of the
    // file.
    ASSERT_EQ(static_cast<int>(reel.rayCasters.size()), machine.reels[i].rows);
    // The first reel has no left neighbour to compare with; from the second on, x must grow
    // strictly, so no two reels share a place.
    if (i > 0) {
      EXPECT_GT(reel.transform().position().x, reels[i - 1]->transform().position().x);
    }
    // Every row shows the strip from the reel's stop upwards, read through the ray casters.
    const int rows = machine.reels[i].rows;
    const std::size_t length = reel.symbOrder.size();
    for (int row = 0; row < rows; ++row) {
      const Zelto::SlotSymbol* tile = reel.rayCasters[static_cast<std::size_t>(row)]->GetSymbol();
      ASSERT_NE(tile, nullptr) << reelName << " row " << row;
      // Row 0 is the top row and the last row sits on the stop itself. With 3 rows, a stop of 5
      // and a strip of 6 symbols, row 0 reads (5 + 2) % 6 = 1, row 1 reads 0 and row 2 reads 5;
      // the modulo carries the window over the end of the strip.
      const std::size_t index =
          (static_cast<std::size_t>(reel.currOrderPosition) + static_cast<std::size_t>(rows - 1 - row)) % length;
      EXPECT_EQ(tile->iconID, reel.symbOrder[index]) << reelName << " row " << row;
      EXPECT_TRUE(tile->spriteRenderer()->sprite.valid()) << reelName << " row " << row;
    }
  }
  // One camera per reel window besides the main and the front camera.
  EXPECT_EQ(scene.FindObjectsOfType<Camera>().size(), reels.size() + 2);
}

TEST_P(SlotSceneTest, WiresEverySpinServiceItsMachineDrives) {
  std::vector<std::string> errors;
  // The callback holds a reference to the local vector, so it has to be removed before this
  // function returns. It is in place before registration and loading, so errors from those steps
  // count as well as errors from the first frame.
  const int id = Debug::AddLogCallback([&errors](const std::string& message, const std::string&, LogType type) {
    if (type == LogType::Error) errors.push_back(message);
  });
  RegisterSlotScenes();
  const bool loaded = SceneManager::LoadScene(GetParam());
  engine.RunFrames(1);
  Debug::RemoveLogCallback(id);
  // Asserted only after the callback is gone, because a failing ASSERT returns at once and would
  // leave the callback pointing at a dead vector.
  ASSERT_TRUE(loaded);
  // Comparing with an empty vector, not just testing for emptiness, makes a failure print the
  // messages that were logged.
  EXPECT_EQ(errors, std::vector<std::string>{});
  const auto* machine = SceneManager::GetActiveScene().FindObjectOfType<Zelto::SlotController>();
  ASSERT_NE(machine, nullptr);
  EXPECT_TRUE(machine->Services().Missing().empty());
}

INSTANTIATE_TEST_SUITE_P(SevenMachines, SlotSceneTest,
                         ::testing::Values("Slot_3X3", "Slot_3X3_Bonusgame", "Slot_3X5", "Slot_3X5All",
                                           "Slot_3X5Jackpot", "Slot_4X5", "Slot_12321"));

TEST(SlotSceneFailure, AMachineFileThatCannotBeUsedIsShownAndNothingElseIsBuilt) {
  const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "slot-scene-failure";
  std::filesystem::create_directories(root / "machines");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the scene reads it. The JSON itself parses; what makes it unusable is the reel with an
  // empty symbol strip.
  std::ofstream(root / "machines" / "Slot_Broken.json")
      << R"({"slotIcons": ["cherries"], "reels": [{"symbOrder": []}]})";
  Engine engine;
  Resources::SetRoots({root});
  SceneManager::Register("Slot_Broken", [](Scene& scene) { BuildSlotScene(scene, "Slot_Broken", {}); });
  // Loading still succeeds with the broken file: the problem is reported inside the scene and not
  // through the return value.
  ASSERT_TRUE(SceneManager::LoadScene("Slot_Broken"));
  engine.RunFrames(2);
  Scene& scene = SceneManager::GetActiveScene();
  EXPECT_EQ(scene.Find("SlotMachine"), nullptr);
  GameObject* shown = scene.Find("MachineFileError");
  ASSERT_NE(shown, nullptr);
  const std::string text = shown->GetComponent<TextMesh>()->text;
  // The message must name both the file, relative to the resource root, and the exact field, so
  // that whoever edits the file can find the entry.
  EXPECT_NE(text.find("machines/Slot_Broken.json"), std::string::npos) << text;
  EXPECT_NE(text.find("reels[0].symbOrder"), std::string::npos) << text;
  // The roots are not tied to this test's engine, so the assets folder is put back for whatever
  // runs next in the process.
  Resources::SetRoots({SLOTS_ASSETS_DIR});
}

}  // namespace

/*
 * One constexpr table pairs slot scenes with their looks, and both functions read it. Registration
 * turns each row into a named builder for SceneManager, while the lookup scans the same rows, so a
 * new machine needs only a new row.
 */
#include "content/slots/SlotScenes.h"

#include <array>
#include <string>

#include "content/SceneNames.h"
#include "content/slots/SlotSceneBuilder.h"
#include "platform/core/SceneManager.h"

namespace {

struct SlotSceneEntry {
  ESceneType scene;
  SlotSceneLook look;
};

constexpr std::array kSlotScenes{
    SlotSceneEntry{ESceneType::Slot_3X3, {ArtThemeId::Ruby, FrameMetal::Gold}},
    SlotSceneEntry{ESceneType::Slot_3X3_Bonusgame, {ArtThemeId::Sunset, FrameMetal::Gold}},
    SlotSceneEntry{ESceneType::Slot_3X5, {ArtThemeId::Sapphire, FrameMetal::Chrome}},
    SlotSceneEntry{ESceneType::Slot_3X5All, {ArtThemeId::Emerald, FrameMetal::Gold}},
    SlotSceneEntry{ESceneType::Slot_3X5Jackpot, {ArtThemeId::Amethyst, FrameMetal::Gold}},
    SlotSceneEntry{ESceneType::Slot_4X5, {ArtThemeId::Ocean, FrameMetal::Chrome}},
    SlotSceneEntry{ESceneType::Slot_12321, {ArtThemeId::Midnight, FrameMetal::Gold}},
};

}  // namespace

SlotSceneLook SlotLookOf(ESceneType scene) {
  for (const SlotSceneEntry& entry : kSlotScenes) {
    if (entry.scene == scene) return entry.look;
  }
  // Falls back to the struct's own defaults, Ruby with Gold, which is also what Slot_3X3 wears.
  return {};
}

void RegisterSlotScenes() {
  for (const SlotSceneEntry& entry : kSlotScenes) {
    const std::string name(SceneName(entry.scene));
    // The lambda owns copies of both values, because the local string ends with each pass of the
    // loop.
    SceneManager::Register(name, [name, look = entry.look](Scene& scene) { BuildSlotScene(scene, name, look); });
  }
}

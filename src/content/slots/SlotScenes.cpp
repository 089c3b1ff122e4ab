#include "content/slots/SlotScenes.h"

#include <array>
#include <string>

#include "content/slots/SlotSceneBuilder.h"
#include "platform/core/SceneManager.h"

namespace {

struct SlotSceneEntry {
  const char* name;
  SlotSceneLook look;
};

constexpr std::array kSlotScenes{
    SlotSceneEntry{"Slot_3X3", {ArtThemeId::Ruby, FrameMetal::Gold}},
    SlotSceneEntry{"Slot_3X3_Bonusgame", {ArtThemeId::Sunset, FrameMetal::Gold}},
    SlotSceneEntry{"Slot_3X5", {ArtThemeId::Sapphire, FrameMetal::Chrome}},
    SlotSceneEntry{"Slot_3X5All", {ArtThemeId::Emerald, FrameMetal::Gold}},
    SlotSceneEntry{"Slot_3X5Jackpot", {ArtThemeId::Amethyst, FrameMetal::Gold}},
    SlotSceneEntry{"Slot_4X5", {ArtThemeId::Ocean, FrameMetal::Chrome}},
    SlotSceneEntry{"Slot_12321", {ArtThemeId::Midnight, FrameMetal::Gold}},
};

}  // namespace

void RegisterSlotScenes() {
  for (const SlotSceneEntry& entry : kSlotScenes) {
    SceneManager::Register(entry.name, [entry](Scene& scene) { BuildSlotScene(scene, entry.name, entry.look); });
  }
}

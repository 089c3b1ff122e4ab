/*
 * Assembles a playable slot scene from a machine file and a look. The picture is stacked by
 * cameras that share one view: the main camera clears and draws the background, one camera per
 * reel draws the tiles inside that reel's window, and the front camera adds the remaining layers
 * on top. The file is loaded, laid out and given its pictures before the controller is configured;
 * then come the reels, their dressing and the features that attach to the controller. If the file
 * can't be loaded, the scene ends as a background with an error text.
 */
#include "content/slots/SlotSceneBuilder.h"

#include <cmath>
#include <string>
#include <variant>

#include <fmt/format.h>

#include "content/art/SvgWriter.h"
#include "content/popups/PopupLayer.h"
#include "content/shell/PersistentServices.h"
#include "content/slots/AutoplayContent.h"
#include "content/slots/CelebrationContent.h"
#include "content/slots/HistoryContent.h"
#include "content/slots/HudContent.h"
#include "content/slots/PayLinesContent.h"
#include "content/slots/PayoutMeter.h"
#include "content/slots/SlotArt.h"
#include "content/slots/SlotLayout.h"
#include "content/slots/SlotSoundContent.h"
#include "content/slots/SpinButtonContent.h"
#include "content/slots/SpinWiring.h"
#include "content/slots/StageContent.h"
#include "content/slots/WinPresentationContent.h"
#include "content/slots/WindowCamera.h"
#include "content/wheel/WheelContent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "platform/log/Debug.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "slot/SlotController.h"
#include "slot/config/MachineFile.h"
#include "slot/reels/RayCaster.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot/reels/SlotSymbol.h"

namespace {

using Zelto::MachineConfig;

// The world seen by the main camera: 24 units tall, the reels a little above the middle to
// leave the bottom to the controls.
constexpr float kViewHalfHeight = 12.0f;
// Already contained in the layout's positions and windows, so it must not be applied a second time
// to the machine object.
constexpr Vector2 kMachineCentre{0.0f, 1.2f};
constexpr float kCameraDepth = -20.0f;
// Pixels per world unit the art is made at (the screen shows 45 at 1080 lines).
constexpr float kArtPixelsPerUnit = 64.0f;
constexpr int kTilePixels = 200;

// 3.55 units become 227 pixels. The floor of 1 keeps a tiny or zero size from asking for an empty
// image.
int ArtPixels(float worldUnits) { return std::max(1, static_cast<int>(std::lround(worldUnits * kArtPixelsPerUnit))); }

// A sprite scaled to `worldSize` (its pixels per unit set so), drawn on a layer.
SpriteRenderer& AddSprite(GameObject& object, Sprite sprite, Vector2 worldSize, const char* layer, int order) {
  // The scale comes from the height alone and the width follows from the picture's own
  // proportions, so worldSize must have the same aspect as the pixels. A 1080-pixel picture over
  // 24 units gets 45 pixels per unit.
  if (sprite.valid() && worldSize.y > 0) sprite.pixelsPerUnit = sprite.rect.height / worldSize.y;
  SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.SetSortingLayerName(layer);
  renderer.sortingOrder = order;
  return renderer;
}

GameObject& SpriteObject(Scene& scene, const std::string& name, Vector3 position, Sprite sprite, Vector2 worldSize,
                         const char* layer, int order) {
  GameObject& object = scene.CreateGameObject(name);
  object.transform().SetPosition(position);
  AddSprite(object, sprite, worldSize, layer, order);
  return object;
}

// Cameras made here share position and size, so a world point falls on the same screen spot in
// each; they differ in depth, clearing and layers. Those above the main camera must clear nothing,
// or they would wipe what was drawn before them.
Camera& AddCamera(Scene& scene, const std::string& name, float depth, CameraClearFlags clear, std::vector<int> layers) {
  GameObject& object = scene.CreateGameObject(name);
  object.transform().SetPosition({0.0f, 0.0f, kCameraDepth});
  Camera& camera = object.AddComponent<Camera>();
  camera.orthographicSize = kViewHalfHeight;
  camera.depth = depth;
  camera.clearFlags = clear;
  camera.backgroundColor = {0.05f, 0.03f, 0.08f, 1.0f};
  camera.cullingLayers = std::move(layers);
  return camera;
}

// Every layer registered now except the two drawn behind the frame.
std::vector<int> FrontLayers() {
  std::vector<int> layers;
  const int behind[] = {SortingLayer::NameToID(kSlotBackgroundLayer), SortingLayer::NameToID(kReelsLayer)};
  for (int id = 0; id < SortingLayer::layerCount(); ++id) {
    if (id != behind[0] && id != behind[1]) layers.push_back(id);
  }
  return layers;
}

void AddBackground(Scene& scene, const SlotSceneLook& look) {
  const Sprite background = SlotArtKit().Background(look.theme, 1920, 1080);
  // The view is 24 units high and, at 16:9, about 42.67 wide, which matches the 1920 x 1080
  // picture.
  SpriteObject(scene, "Background", {0.0f, 0.0f, 0.0f}, background,
               {kViewHalfHeight * 2.0f * 16.0f / 9.0f, kViewHalfHeight * 2.0f}, kSlotBackgroundLayer, 0);
}

void ShowMachineFileError(Scene& scene, const Error& error) {
  const std::string message = error.ToString();
  Debug::LogError(message);
  GameObject& object = scene.CreateGameObject("MachineFileError");
  TextMesh& text = object.AddComponent<TextMesh>();
  text.text = "This machine cannot be opened:\n" + message;
  text.fontSize = 40;
  text.characterSize = 0.12f;
  text.color = {1.0f, 0.85f, 0.6f, 1.0f};
  // The frame layer is among those the front camera draws, and that camera exists before the file
  // is loaded, so the message shows without any reels.
  text.SetSortingLayerName(kReelFrameLayer);
}

// The symbol kinds' pictures: the framed tile on the reel, the bare symbol as the second
// picture for the light win effect.
void DressIcons(MachineConfig& machine, const SlotSceneLook& look, float tileSize) {
  ArtKit& kit = SlotArtKit();
  for (Zelto::SlotIcon& icon : machine.slotIcons) {
    const auto symbol = ArtSymbolNamed(icon.iconName);
    // An icon that names no second symbol reuses its first one for the light effect.
    const auto light = ArtSymbolNamed(icon.addIconName.empty() ? icon.iconName : icon.addIconName);
    if (!symbol || !light) {
      // If the first symbol was found, the missing one must be the second, and its name can't be
      // empty, since an empty one would have fallen back to the first. The icon then keeps the
      // sprites it had, and the loop goes on with the rest.
      Debug::LogError(fmt::format("Slot scene: no art symbol named '{}'", symbol ? icon.addIconName : icon.iconName));
      continue;
    }
    icon.iconSprite = kit.SymbolTile(*symbol, look.theme, kTilePixels);
    // Makes the picture exactly one tile high whatever the machine's tile size: 200 pixels on a
    // 2.5-unit tile are 80 per unit.
    icon.iconSprite.pixelsPerUnit = static_cast<float>(kTilePixels) / tileSize;
    icon.addIconSprite = kit.Symbol(*light, kTilePixels);
    icon.addIconSprite.pixelsPerUnit = static_cast<float>(kTilePixels) / tileSize;
  }
}

void RegisterTileTemplate(const std::string& path, Vector2 tileSize) {
  // The factory runs later, when a tile is asked for, so it captures the size by value. It sets no
  // sprite; the template carries just the layer, a collider the size of the tile and the symbol
  // component.
  Templates::Register(path, [tileSize](Scene& scene) -> GameObject& {
    GameObject& tile = scene.CreateGameObject("SlotSymbol");
    SpriteRenderer& renderer = tile.AddComponent<SpriteRenderer>();
    renderer.SetSortingLayerName(kReelsLayer);
    tile.AddComponent<BoxCollider2D>().size = tileSize;
    tile.AddComponent<Zelto::SlotSymbol>();
    return tile;
  });
}

Zelto::SlotGroupBehavior& AddReel(Scene& scene, Transform& machine, int index, const Zelto::ReelConfig& config,
                                  const ReelPlacement& placement) {
  GameObject& object = scene.CreateGameObject(fmt::format("Reel{}", index + 1));
  object.transform().SetParent(&machine, false);
  // The placement is a world position used here as a local one. That holds while the machine
  // object stays at the origin; moving it would carry the reels away from their windows, well and
  // frame, which are placed in world units.
  object.transform().SetLocalPosition(placement.position);
  auto& reel = object.AddComponent<Zelto::SlotGroupBehavior>();
  // Copies the settings into the ReelConfig base of the behaviour and leaves its other members
  // alone.
  static_cast<Zelto::ReelConfig&>(reel) = config;
  // The ray casters must be added top row first: the pay lines index this list by row, with row 0
  // at the top.
  for (std::size_t row = 0; row < placement.rowHeights.size(); ++row) {
    GameObject& rc = scene.CreateGameObject(fmt::format("RayCaster{}", row));
    rc.transform().SetParent(&object.transform(), false);
    rc.transform().SetLocalPosition({0.0f, placement.rowHeights[row], 0.0f});
    reel.rayCasters.emplace_back(&rc.AddComponent<Zelto::RayCaster>());
  }
  return reel;
}

// Behind the reels a dark well fills the window; each reel's column gets the drum's lit face
// behind its tiles and, in front, the shade that rounds it.
void AddReelDressing(Scene& scene, const SlotLayout& layout, const SlotSceneLook& look) {
  ArtKit& kit = SlotArtKit();
  // Within the background layer the order is background 0, well 1, drum face 2. The shade is on
  // the frame layer at order 0, under the frame at 1, and the tiles come between the two layers
  // through their own cameras.
  const Vector2 well = layout.windowMax - layout.windowMin;
  SvgWriter svg(ArtPixels(well.x), ArtPixels(well.y));
  svg.Rect(0, 0, svg.width(), svg.height(), 0,
           svg.LinearGradient({{0.0, Rgb{8, 6, 14}}, {0.5, Rgb{28, 22, 40}}, {1.0, Rgb{8, 6, 14}}}));
  const Sprite wellSprite = kit.Svg("slot-reel-well", svg.Finish(), ArtPixels(well.x), ArtPixels(well.y));
  const Vector2 middle = (layout.windowMin + layout.windowMax) / 2.0f;
  SpriteObject(scene, "ReelWell", {middle.x, middle.y, 0.0f}, wellSprite, well, kSlotBackgroundLayer, 1);
  for (std::size_t i = 0; i < layout.reels.size(); ++i) {
    const ReelPlacement& reel = layout.reels[i];
    const Vector2 size = reel.windowMax - reel.windowMin;
    const Vector2 centre = (reel.windowMin + reel.windowMax) / 2.0f;
    // Half a gap wider than the tile, while the columns stand a whole gap further apart than a
    // tile's width, so a strip of the dark well 0.275 units wide shows between neighbouring faces.
    const Vector2 face{layout.tileWidth + kReelGapX * 0.5f, size.y};
    SpriteObject(scene, fmt::format("ReelBacking{}", i + 1), {centre.x, centre.y, 0.0f},
                 ReelBackingSprite(kit, look.theme, ArtPixels(face.x), ArtPixels(face.y)), face, kSlotBackgroundLayer,
                 2);
    SpriteObject(scene, fmt::format("ReelShade{}", i + 1), {centre.x, centre.y, 0.0f},
                 ReelShadeSprite(kit, ArtPixels(face.x), ArtPixels(face.y)), face, kReelFrameLayer, 0);
  }
}

// The reel frame art keeps its window inset by 11.5 % of its short side on every side (a 3 %
// margin and an 8.5 % band), moved up by 0.4 margins for the shadow below; it is made so that
// window is the reels' window.
void AddReelFrame(Scene& scene, const SlotLayout& layout, const SlotSceneLook& look) {
  const Vector2 window = layout.windowMax - layout.windowMin;
  // Two insets of 11.5 % leave 77 % of the short side for the window. A 15.4 x 7.7 window gives a
  // short side of 10 and a frame of 17.7 x 10; taking 1.15 off every side returns the window. The
  // pay-line badges use the same 0.115 and 0.77 to stand clear of the band, so change them
  // together.
  const float shortSide = std::min(window.x, window.y) / 0.77f;
  const Vector2 size{window.x + 0.23f * shortSide, window.y + 0.23f * shortSide};
  const Vector2 middle = (layout.windowMin + layout.windowMax) / 2.0f;
  // The art's window sits above its middle by this much, so the sprite is lowered to match: 0.12
  // units for a short side of 10.
  const float shadowLift = 0.4f * 0.03f * std::min(size.x, size.y);
  const Sprite frame = SlotArtKit().ReelFrame(look.metal, ArtPixels(size.x), ArtPixels(size.y));
  SpriteObject(scene, "ReelFrame", {middle.x, middle.y - shadowLift, 0.0f}, frame, size, kReelFrameLayer, 1);
}

}  // namespace

void BuildSlotScene(Scene& scene, std::string_view sceneName, const SlotSceneLook& look) {
  AddPersistentServices(scene);
  // The layers are registered before the cameras and sprites below look them up by name.
  SortingLayer::Register(kSlotBackgroundLayer);
  SortingLayer::Register(kReelsLayer);
  SortingLayer::Register(kReelFrameLayer);
  SortingLayer::Register(kWheelLayer);
  Camera& main = AddCamera(scene, "Main Camera", 0.0f, CameraClearFlags::SolidColor,
                           {SortingLayer::NameToID(kSlotBackgroundLayer)});
  // Takes its list of layers at this moment, so a layer registered later would not be in it. The
  // wheel layer is registered above for that reason too.
  AddCamera(scene, "FrontCamera", 2.0f, CameraClearFlags::Nothing, FrontLayers());
  AddBackground(scene, look);

  auto loaded = Zelto::LoadMachineFile(fmt::format("machines/{}.json", sceneName));
  if (!loaded) {
    ShowMachineFileError(scene, loaded.Error());
    return;
  }
  MachineConfig& machine = *loaded;
  // The layout comes first because the icons' scale and the tile template both need its tile size.
  const SlotLayout layout = LayOutReels(machine, kMachineCentre);
  // Writes the sprites into the loaded config, so it has to run before Configure is given that
  // config.
  DressIcons(machine, look, layout.tileHeight);
  // The template is registered and requested under this one path; the scene name in it keeps the
  // tiles of different machines apart.
  const std::string tilePath = fmt::format("Slots/{}/Tile", sceneName);
  RegisterTileTemplate(tilePath, {layout.tileWidth, layout.tileHeight});

  GameObject& machineObject = scene.CreateGameObject("SlotMachine");
  auto& controller = machineObject.AddComponent<Zelto::SlotController>();
  AddSlotWallet(scene, machine, sceneName);
  BuildMiniGame(scene, machine);  // binds the rows' events, so before the machine copies them
  controller.Configure(machine);
  controller.tilePrefab = tilePath;
  for (std::size_t i = 0; i < machine.reels.size(); ++i) {
    Zelto::SlotGroupBehavior& reel =
        AddReel(scene, machineObject.transform(), static_cast<int>(i), machine.reels[i], layout.reels[i]);
    // Kept in the file's reel order, since the pay lines look reels up by index.
    controller.slotGroupsBeh.emplace_back(&reel);
    // Every reel camera draws the same reels layer, so the window set below is what ties it to its
    // own column. It takes the main camera as its reference.
    Camera& reelCamera = AddCamera(scene, fmt::format("ReelCamera{}", i + 1), 1.0f, CameraClearFlags::Nothing,
                                   {SortingLayer::NameToID(kReelsLayer)});
    WindowCamera& window = reelCamera.gameObject().AddComponent<WindowCamera>();
    window.reference = main;
    window.worldMin = layout.reels[i].windowMin;
    window.worldMax = layout.reels[i].windowMax;
  }
  AddReelDressing(scene, layout, look);
  AddReelFrame(scene, layout, look);
  // Needs the reels and their ray casters in place: the lines take their positions from them as
  // they are built.
  BuildPayLines(scene, controller, machine, layout);
  BuildWinPresentation(scene, controller, layout);
  BuildSlotSounds(scene);
  BuildSpinButton(scene);
  BuildSlotStage(scene);
  BuildCelebration(scene, layout);
  BindFreeBonusToWheel(scene);
  AddPopupLayer(scene);
  // The HUD is built while the arguments are evaluated, so it exists before autoplay is set up
  // with it.
  BuildAutoplay(scene, controller, BuildHud(scene, controller, machine, look.theme));
  // The meter copies the config, which matters because the loaded one ends with this function.
  BuildPayoutMeter(scene, controller, machine);
  // Last: the spin cycle gets the popups, HUD and presentation built above.
  WireSpinCycle(scene, controller);
  BuildSpinHistory(scene, controller, sceneName);
}

#include "content/slots/WinPresentationContent.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/art/ArtEffects.h"
#include "content/art/SvgWriter.h"
#include "content/slots/SlotArt.h"
#include "content/slots/SlotLayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "slot/SlotController.h"
#include "slot/presentation/FXManager.h"
#include "slot/presentation/WinLineDisplay.h"
#include "slot/presentation/WinPresentation.h"
#include "slot_ui/lines/LineBehavior.h"
#include "slot_ui/lines/LinesController.h"

namespace {

// Above the reels, their frame and the pay lines: the flying copies leave the reel windows.
constexpr const char* kWinEffectsLayer = "SlotWinEffects";
constexpr const char* kWinTextTemplate = "Slots/WinText";
constexpr const char* kGoldSparkle = "Slots/FX/GoldSparkle";
constexpr const char* kStarGlints = "Slots/FX/StarGlints";
constexpr int kLightPixels = 200;

// The pay lines as the presentation sees them: the lines of the scene are LineBehaviors.
class PayLineDisplay final : public Zelto::WinLineDisplay {
public:
  void SetLineVisible(Zelto::LineEvaluator& line, bool visible) override {
    if (auto* drawn = dynamic_cast<Zelto::LineBehavior*>(&line)) drawn->SetLineVisible(visible);
  }
  void LineFlashing(Zelto::LineEvaluator& line, bool flashing) override {
    if (auto* drawn = dynamic_cast<Zelto::LineBehavior*>(&line)) drawn->LineFlashing(flashing);
  }
  void ShowPayReadout(Zelto::LineEvaluator& line, bool show) override {
    if (auto* drawn = dynamic_cast<Zelto::LineBehavior*>(&line)) drawn->ShowWinText(show);
  }
  void HideLine(Zelto::LineEvaluator& line) override {
    if (auto* drawn = dynamic_cast<Zelto::LineBehavior*>(&line)) {
      drawn->LineFlashing(false);
      drawn->ShowWinText(false);
      drawn->LineBurn(false, 0.0f);
    }
  }
  void SetWinTweenComplete(Zelto::LineEvaluator& line, bool complete) override {
    if (auto* drawn = dynamic_cast<Zelto::LineBehavior*>(&line)) drawn->winTweenComplete = complete;
  }
};

// A soft round light, white in the middle and fading to nothing: one particle.
Sprite GlowDot(Rgb color) {
  SvgWriter svg(64, 64);
  Halo(svg, 32, 32, 31, color, 0.9);
  svg.Circle(32, 32, 7, svg.RadialGradient({{0.0, Rgb{255, 255, 255}}, {1.0, color, 0.0}}));
  return SlotArtKit().Svg("win-glow-dot-" + SvgColor(color), svg.Finish(), 64, 64);
}

// A four-pointed glint.
Sprite Glint() {
  SvgWriter svg(64, 64);
  Halo(svg, 32, 32, 20, Rgb{255, 236, 160}, 0.6);
  svg.Polygon({{32, 0}, {37, 27}, {64, 32}, {37, 37}, {32, 64}, {27, 37}, {0, 32}, {27, 27}},
              svg.RadialGradient({{0.0, Rgb{255, 255, 255}}, {1.0, Rgb{255, 214, 90}, 0.6}}));
  return SlotArtKit().Svg("win-glint", svg.Finish(), 64, 64);
}

// The light laid over a winning tile: its rim glows gold, light bleeds in from the edge and the
// middle stays clear, so the symbol shows through while the tile flashes.
Sprite TileLight(float tileSize) {
  SvgWriter svg(kLightPixels, kLightPixels);
  const double size = kLightPixels;
  const double margin = size * 0.03;
  const Box rim{margin, margin, size - 2 * margin, size - 2 * margin, size * 0.14};
  InnerGlow(svg, rim, Rgb{255, 226, 120}, size * 0.2, 0.75);
  svg.Rect(rim.x, rim.y, rim.w, rim.h, rim.radius, Solid(Rgb{0, 0, 0}, 0.0),
           Stroke{svg.LinearGradient({{0.0, Rgb{255, 250, 220}}, {0.5, Rgb{255, 200, 60}}, {1.0, Rgb{255, 250, 220}}}),
                  size * 0.05});
  svg.Rect(0, 0, size, size * 0.5, size * 0.14,
           svg.LinearGradient({{0.0, Rgb{255, 255, 255}, 0.3}, {1.0, Rgb{255, 255, 255}, 0.0}}));
  Sprite light = SlotArtKit().Svg("win-tile-light", svg.Finish(), kLightPixels, kLightPixels);
  if (light.valid()) light.pixelsPerUnit = static_cast<float>(kLightPixels) / tileSize;
  return light;
}

void RegisterSparkle(const char* path, Sprite sprite, Color start, Color end, float size, float tileSize) {
  Templates::Register(path, [sprite, start, end, size, tileSize](Scene& scene) -> GameObject& {
    GameObject& effect = scene.CreateGameObject("WinSparkle");
    auto& particles = effect.AddComponent<ParticleSystem>();
    particles.SetSortingLayerName(kWinEffectsLayer);
    particles.sprite = sprite;
    particles.loop = true;
    particles.duration = 1.0f;
    particles.emissionRate = 16.0f;
    particles.bursts = {{0.0f, 8}};
    particles.startLifetime = 0.9f;
    particles.startSpeed = 0.9f;
    particles.startSize = size;
    particles.startColor = start;
    particles.endColor = end;
    particles.shapeAngle = 180.0f;
    particles.shapeRadius = tileSize * 0.42f;
    particles.maxParticles = 60;
    return effect;
  });
}

// A dark rounded plate behind the read-out, so the figure reads over any symbol.
Sprite ReadoutPlate() {
  SvgWriter svg(160, 72);
  svg.Rect(2, 2, 156, 68, 34, svg.LinearGradient({{0.0, Rgb{70, 26, 6}, 0.92}, {1.0, Rgb{24, 8, 2}, 0.92}}),
           Stroke{svg.LinearGradient({{0.0, Rgb{255, 236, 150}}, {1.0, Rgb{200, 130, 20}}}), 3.0});
  return SlotArtKit().Svg("win-readout-plate", svg.Finish(), 160, 72);
}

// The pay read-out: the line's figure in gold on its plate. The text sits on the root, where
// the line looks for it.
void RegisterWinText(float tileSize) {
  const Sprite plate = ReadoutPlate();
  Templates::Register(kWinTextTemplate, [plate, tileSize](Scene& scene) -> GameObject& {
    GameObject& root = scene.CreateGameObject("WinText");
    auto& text = root.AddComponent<TextMesh>();
    text.fontSize = 64;
    text.characterSize = tileSize * 0.05f;
    text.fontStyle = FontStyle::Bold;
    text.color = {1.0f, 0.86f, 0.3f, 1.0f};
    text.SetSortingLayerName(kWinEffectsLayer);
    text.sortingOrder = 41;
    GameObject& backing = scene.CreateGameObject("Plate");
    backing.transform().SetParent(&root.transform(), false);
    auto& renderer = backing.AddComponent<SpriteRenderer>();
    renderer.sprite = plate;
    if (renderer.sprite.valid()) renderer.sprite.pixelsPerUnit = 72.0f / (tileSize * 0.42f);
    renderer.SetSortingLayerName(kWinEffectsLayer);
    renderer.sortingOrder = 40;
    return root;
  });
}

// The copies and the sparkles are drawn by the camera of the front layers.
void ShowWinEffectsLayer(Scene& scene, int layer) {
  GameObject* front = scene.Find("FrontCamera");
  Camera* camera = front != nullptr ? front->GetComponent<Camera>() : nullptr;
  if (camera == nullptr) return;
  auto& layers = camera->cullingLayers;
  if (std::find(layers.begin(), layers.end(), layer) == layers.end()) layers.push_back(layer);
}

// The distance between neighbouring symbols: across the reels, and down the tallest reel.
float JumpRoom(const SlotLayout& layout) {
  float room = layout.tileWidth + kReelGapX;
  const ReelPlacement* tallest = nullptr;
  for (const ReelPlacement& reel : layout.reels) {
    if (tallest == nullptr || reel.rowHeights.size() > tallest->rowHeights.size()) tallest = &reel;
  }
  if (tallest != nullptr && tallest->rowHeights.size() > 1) {
    room = std::min(room, std::abs(tallest->rowHeights[0] - tallest->rowHeights[1]));
  }
  return room;
}

}  // namespace

void BuildWinPresentation(Scene& scene, Zelto::SlotController& machine, const SlotLayout& layout) {
  const int effectsLayer = SortingLayer::Register(kWinEffectsLayer);
  ShowWinEffectsLayer(scene, effectsLayer);
  const float tileSize = std::max(layout.tileWidth, layout.tileHeight);

  RegisterSparkle(kGoldSparkle, GlowDot(Rgb{255, 196, 60}), {1.0f, 0.95f, 0.7f, 1.0f}, {1.0f, 0.6f, 0.1f, 0.0f},
                  tileSize * 0.16f, tileSize);
  RegisterSparkle(kStarGlints, Glint(), {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.85f, 0.4f, 0.0f}, tileSize * 0.22f,
                  tileSize);
  scene.CreateGameObject("FXManager").AddComponent<FXManager>().m_Particles = {kGoldSparkle, kStarGlints};

  // The copies bounce up to the top of the window and drop out below it, towards the win
  // read-out of the controls.
  const Vector2 middle = (layout.windowMin + layout.windowMax) / 2.0f;
  GameObject& top = scene.CreateGameObject("TopJumpTarget");
  top.transform().SetPosition({middle.x, layout.windowMax.y - layout.tileHeight * 0.35f, -1.0f});
  GameObject& bottom = scene.CreateGameObject("BottomJumpTarget");
  bottom.transform().SetPosition({middle.x, layout.windowMin.y - layout.tileHeight * 0.9f, -1.0f});
  machine.topJumpTarget = top;
  machine.bottomJumpTarget = bottom;

  const Sprite light = TileLight(layout.tileHeight);
  for (Zelto::SlotIcon& icon : machine.slotIcons) icon.addIconSprite = light;

  RegisterWinText(tileSize);
  for (Zelto::LinesController* lines : scene.FindObjectsOfType<Zelto::LinesController>(true)) {
    lines->winTextPrefab = kWinTextTemplate;
    lines->showWinText = true;
  }

  auto& presentation = machine.gameObject().AddComponent<Zelto::WinPresentation>();
  presentation.machine = machine;
  presentation.lineDisplay = std::make_shared<PayLineDisplay>();
  presentation.jumpCloneSortingLayerID = effectsLayer;
  // The copies jump in their own columns and grow no more than the room between neighbouring
  // symbols, so no copy covers another winning symbol; they stand side by side on five of a kind.
  presentation.jumpInColumns = true;
  presentation.jumpGrowth = std::max(1.0f, JumpRoom(layout) / tileSize);
}

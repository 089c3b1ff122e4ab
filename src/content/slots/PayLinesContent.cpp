#include "content/slots/PayLinesContent.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/art/SvgWriter.h"
#include "content/slots/SlotArt.h"
#include "content/slots/SlotLayout.h"
#include "content/slots/SlotSceneBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot/SlotController.h"
#include "slot/config/MachineConfig.h"
#include "slot/reels/RayCaster.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot_ui/lines/LineBehavior.h"
#include "slot_ui/lines/LineButtonBehavior.h"
#include "slot_ui/lines/LineCreator.h"
#include "slot_ui/lines/LinesController.h"

namespace {

using Zelto::LineBehavior;

// Over the reels and the frame: the dots, then the badges and their numbers.
constexpr int kDotOrder = 10;
constexpr int kBadgeOrder = 12;
constexpr int kBadgeNumberOrder = 13;
constexpr float kDotWorldSize = 0.95f;
constexpr float kDotSpacing = 0.6f;
constexpr int kDotPixels = 48;
// A badge is a touch target: 1.5 units are 45 pixels on a 720-pixel-high screen (the view is
// 24 units high), above the 44 a finger needs.
constexpr float kBadgeWorldSize = 1.5f;
constexpr int kBadgePixels = 96;

// Reads the selection count off the controller into a label, as "LINES 20".
class SelectedLinesReadout final : public Component {
public:
  Ref<Zelto::LinesController> controller;
  Ref<Text> label;

protected:
  void LateUpdate() override {
    if (!controller || !label) return;
    const int count = controller->SelectedLinesCount();
    if (count == shown_) return;
    shown_ = count;
    label->text = fmt::format("LINES {}", count);
  }

private:
  int shown_ = -1;
};

ArtHue LineHue(int number) { return kAllArtHues[static_cast<std::size_t>(number - 1) % kAllArtHues.size()]; }

Sprite Sized(Sprite sprite, float worldSize) {
  if (sprite.valid()) sprite.pixelsPerUnit = static_cast<float>(sprite.rect.height) / worldSize;
  return sprite;
}

// The badge of an unselected line: the gold rim around a dark, unlit glass.
Sprite UnlitBadge() {
  SvgWriter svg(kBadgePixels, kBadgePixels);
  const double c = kBadgePixels / 2.0;
  svg.Circle(c, c + c * 0.05, c * 0.95, Solid(Rgb{0, 0, 0}, 0.35));
  svg.Circle(c, c, c * 0.9, svg.LinearGradient(MetalStops(FrameMetal::Gold)), Stroke{Solid(Rgb{106, 64, 6}), 2.0});
  svg.Circle(c, c, c * 0.76, svg.RadialGradient({{0.0, Rgb{70, 60, 84}}, {1.0, Rgb{18, 14, 26}}}, 0.4, 0.3, 0.8),
             Stroke{Solid(Rgb{10, 8, 14}), 2.0});
  return SlotArtKit().Svg("pay-line-badge-unlit", svg.Finish(), kBadgePixels, kBadgePixels);
}

// The window position of a line on one reel (row 0 at the top), or none.
Ref<Zelto::RayCaster> Position(const Zelto::SlotController& machine, std::size_t reel, int row) {
  if (reel >= machine.slotGroupsBeh.size() || !machine.slotGroupsBeh[reel] || row < 0) return {};
  const auto& rows = machine.slotGroupsBeh[reel]->rayCasters;
  return static_cast<std::size_t>(row) < rows.size() ? rows[static_cast<std::size_t>(row)] : Ref<Zelto::RayCaster>();
}

struct BadgeSlot {
  LineBehavior* line;
  float height;  // of the line where it meets this side of the window
};

// The badges of one side, stacked over the window's middle in the order of the lines' heights
// there, so each badge sits near where its line leaves the window. Badges never shrink below
// their touch size: when one column of them would stand more than a badge taller than the
// window, they fill staggered columns (badge i in column i % columns, each a step of
// size / columns below the one before), which keeps the height order and a badge's full size
// between any two neighbours.
void PlaceBadges(std::vector<BadgeSlot> side, float edgeX, float direction, const SlotLayout& layout) {
  if (side.empty()) return;
  std::stable_sort(side.begin(), side.end(),
                   [](const BadgeSlot& a, const BadgeSlot& b) { return a.height > b.height; });
  const float size = kBadgeWorldSize;
  const float gaps = static_cast<float>(side.size() - 1);
  const float window = layout.windowMax.y - layout.windowMin.y;
  const float columns = std::max(1.0f, std::ceil(gaps * size / window - 1e-4f));
  const float step = size / columns;
  const float inner = edgeX + direction * (size * 0.5f + 0.25f);
  const float first = (layout.windowMin.y + layout.windowMax.y) * 0.5f + step * gaps * 0.5f;
  for (std::size_t i = 0; i < side.size(); ++i) {
    const float column = static_cast<float>(i % static_cast<std::size_t>(columns));
    side[i].line->LineButton()->transform().SetPosition(
        {inner + direction * column * size, first - step * static_cast<float>(i), 0.0f});
  }
}

void AddBadge(LineBehavior& line, const Sprite& unlit) {
  // Named by number: scripts reach it by name, and the line's own name holds a space.
  GameObject& badge = GameObject::Create("LineBadge" + std::to_string(line.number));
  badge.transform().SetParent(&line.transform(), false);
  SpriteRenderer& renderer = badge.AddComponent<SpriteRenderer>();
  renderer.sprite = unlit;
  renderer.SetSortingLayerName(kReelFrameLayer);
  renderer.sortingOrder = kBadgeOrder;
  badge.AddComponent<BoxCollider2D>().size = {kBadgeWorldSize, kBadgeWorldSize};
  auto& button = badge.AddComponent<Zelto::LineButtonBehavior>();
  button.normalSprite = unlit;
  button.pressedSprite = Sized(SlotArtKit().Badge(LineHue(line.number), kBadgePixels), kBadgeWorldSize);

  GameObject& number = GameObject::Create("Number");
  number.transform().SetParent(&badge.transform(), false);
  TextMesh& text = number.AddComponent<TextMesh>();
  text.text = std::to_string(line.number);
  text.font = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
  text.fontSize = 36;
  text.characterSize = 0.16f;
  text.color = {1.0f, 0.97f, 0.88f, 1.0f};
  text.SetSortingLayerName(kReelFrameLayer);
  text.sortingOrder = kBadgeNumberOrder;
}

// Where a curve point in window units ((0, 0) bottom left, (1, 1) top right) lies in the world.
Vector3 WindowPoint(const SlotLayout& layout, const std::vector<float>& point) {
  return {layout.windowMin.x + point[0] * (layout.windowMax.x - layout.windowMin.x),
          layout.windowMin.y + point[1] * (layout.windowMax.y - layout.windowMin.y), 0.0f};
}

// An authored line through its window positions. Its drawn path follows the machine file's curve
// points when it has them, else it runs from the window's left edge to its right edge at the
// heights of its first and last positions.
LineBehavior& AddLine(Zelto::LinesController& controller, const Zelto::SlotController& machine,
                      const Zelto::LineConfig& config, const SlotLayout& layout) {
  LineBehavior& line = controller.CreateLine({}, config.number);
  for (std::size_t reel = 0; reel < config.rows.size(); ++reel)
    line.rayCasters.push_back(Position(machine, reel, config.rows[reel]));
  line.dotSprite = Sized(SlotArtKit().LineDot(LineHue(config.number), kDotPixels), kDotWorldSize);
  line.dotSortingLayerID = SortingLayer::NameToID(kReelFrameLayer);
  line.dotSortingOrder = kDotOrder;
  line.dotDistance = kDotSpacing;

  std::vector<Vector3> path;
  for (const auto& rc : line.rayCasters) {
    if (rc) path.push_back(rc->transform().position());
  }
  if (!config.handlesPositions.empty()) {
    auto& creator = line.gameObject().AddComponent<Zelto::LineCreator>();
    creator.curveCreated = true;
    for (const auto& point : config.handlesPositions) {
      creator.handlesPositions.push_back(line.transform().InverseTransformPoint(WindowPoint(layout, point)));
    }
  } else if (path.size() >= 2) {
    auto& creator = line.gameObject().AddComponent<Zelto::LineCreator>();
    creator.curveCreated = true;
    creator.handlesPositions.push_back(
        line.transform().InverseTransformPoint({layout.windowMin.x, path.front().y, 0.0f}));
    for (const Vector3& p : path) creator.handlesPositions.push_back(line.transform().InverseTransformPoint(p));
    creator.handlesPositions.push_back(
        line.transform().InverseTransformPoint({layout.windowMax.x, path.back().y, 0.0f}));
  }
  return line;
}

void AddReadout(Zelto::LinesController& controller) {
  GameObject& canvasObject = GameObject::Create("PayLinesCanvas");
  canvasObject.AddComponent<Canvas>();
  canvasObject.AddComponent<RectTransform>().SetAnchorsStretch();
  GameObject& labelObject = GameObject::Create("LinesText");
  labelObject.transform().SetParent(&canvasObject.transform(), false);
  labelObject.AddComponent<RectTransform>().SetAnchoredRect({0.5f, 0.0f}, {0.0f, 90.0f}, {420.0f, 70.0f});
  Text& label = labelObject.AddComponent<Text>();
  label.font = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
  label.fontSize = 48;
  label.fontStyle = FontStyle::Bold;
  label.alignment = TextAnchor::MiddleCenter;
  label.color = {1.0f, 0.84f, 0.35f, 1.0f};
  label.raycastTarget = false;
  auto& readout = labelObject.AddComponent<SelectedLinesReadout>();
  readout.controller = controller;
  readout.label = label;
}

}  // namespace

void BuildPayLines(Scene& scene, Zelto::SlotController& machine, const Zelto::MachineConfig& config,
                   const SlotLayout& layout) {
  GameObject& linesObject = scene.CreateGameObject("Lines");
  linesObject.transform().SetParent(&machine.transform(), false);
  auto& controller = linesObject.AddComponent<Zelto::LinesController>();
  controller.createAllPossibleLines = config.createAllPossibleLines;
  // Generated lines all take these: one colour, drawn finer since hundreds may show at once.
  controller.dotSprite = Sized(SlotArtKit().LineDot(ArtHue::Gold, kDotPixels), kDotWorldSize * 0.7f);
  controller.dotSortingLayerID = SortingLayer::NameToID(kReelFrameLayer);
  controller.dotSortingOrder = kDotOrder;
  controller.dotDistance = kDotSpacing;
  AddReadout(controller);
  if (config.createAllPossibleLines) return;
  // The badges are touched through the scene's event system.
  if (scene.FindObjectOfType<EventSystem>(true) == nullptr)
    scene.CreateGameObject("EventSystem").AddComponent<EventSystem>();

  const Sprite unlit = Sized(UnlitBadge(), kBadgeWorldSize);
  const Vector2 window = layout.windowMax - layout.windowMin;
  // The badges stand beyond the reel frame's band (11.5 % of its short side).
  const float band = 0.115f * std::min(window.x, window.y) / 0.77f;
  std::vector<BadgeSlot> left;
  std::vector<BadgeSlot> right;
  const std::size_t leftCount = (config.lines.size() + 1) / 2;
  for (std::size_t i = 0; i < config.lines.size(); ++i) {
    LineBehavior& line = AddLine(controller, machine, config.lines[i], layout);
    AddBadge(line, unlit);
    std::vector<float> heights;
    for (const auto& rc : line.rayCasters) {
      if (rc) heights.push_back(rc->transform().position().y);
    }
    const float middle = (layout.windowMin.y + layout.windowMax.y) * 0.5f;
    if (i < leftCount) {
      left.push_back({&line, heights.empty() ? middle : heights.front()});
    } else {
      right.push_back({&line, heights.empty() ? middle : heights.back()});
    }
  }
  PlaceBadges(std::move(left), layout.windowMin.x - band, -1.0f, layout);
  PlaceBadges(std::move(right), layout.windowMax.x + band, 1.0f, layout);
}

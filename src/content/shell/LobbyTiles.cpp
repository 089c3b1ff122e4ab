#include "content/shell/LobbyTiles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/SceneNames.h"
#include "content/art/SvgWriter.h"
#include "content/popups/PopupWidgets.h"
#include "content/slots/HudContentArt.h"
#include "content/slots/SlotArt.h"
#include "content/slots/SlotScenes.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slot/config/MachineFile.h"

namespace LobbyTiles {

namespace {

using PopupWidgets::Element;
using PopupWidgets::Label;

constexpr int kSymbolsShown = 3;

int Pixels(float units) { return std::max(1, static_cast<int>(std::lround(units))); }

Image& Picture(GameObject& parent, const std::string& name, const Sprite& sprite, Vector2 centre, Vector2 size) {
  Image& image = Element(parent, name, centre, size).AddComponent<Image>();
  image.sprite = sprite;
  image.raycastTarget = false;
  return image;
}

// What the tile tells of the machine, from its machine file.
struct MachineFacts {
  std::vector<ArtSymbol> symbols;  // the last ones of its list: the richest
  std::string layout;              // "5 REELS  20 LINES"
  bool jackpots = false;
};

std::optional<MachineFacts> ReadFacts(ESceneType scene) {
  auto loaded = Zelto::LoadMachineFile(fmt::format("machines/{}.json", SceneName(scene)));
  if (!loaded) {
    Debug::LogError("Lobby tile: " + loaded.Error().ToString());
    return std::nullopt;
  }
  const Zelto::MachineConfig& machine = *loaded;
  MachineFacts facts;
  for (auto icon = machine.slotIcons.rbegin(); icon != machine.slotIcons.rend() && facts.symbols.size() < kSymbolsShown;
       ++icon) {
    if (const auto symbol = ArtSymbolNamed(icon->iconName)) facts.symbols.insert(facts.symbols.begin(), *symbol);
  }
  // A machine that makes every possible line pays every way across its reels.
  std::int64_t ways = 1;
  for (const auto& reel : machine.reels) ways *= reel.rows;
  facts.layout = machine.createAllPossibleLines
                     ? fmt::format("{} REELS  {} WAYS", machine.reels.size(), ways)
                     : fmt::format("{} REELS  {} LINES", machine.reels.size(), machine.lines.size());
  facts.jackpots = machine.useMiniJacPot || machine.useMaxiJacPot || machine.useMegaJacPot;
  return facts;
}

// A dark glass well for the symbols, like the reels' own window.
Sprite SymbolWell(int width, int height) {
  SvgWriter svg(width, height);
  svg.Rect(0, 0, width, height, height * 0.12,
           svg.LinearGradient({{0.0, Rgb{8, 6, 14}, 0.92}, {0.5, Rgb{34, 26, 48}, 0.92}, {1.0, Rgb{8, 6, 14}, 0.92}}),
           Stroke{Solid(Rgb{214, 160, 48}), 2.0});
  return SlotArtKit().Svg(fmt::format("lobby-symbol-well-{}x{}", width, height), svg.Finish(), width, height);
}

}  // namespace

Button& BuildTile(GameObject& parent, const Machine& machine, Vector2 centre, Vector2 size,
                  std::function<void()> onClick) {
  ArtKit& kit = SlotArtKit();
  const SlotSceneLook look = SlotLookOf(machine.scene);
  GameObject& tile = Element(parent, std::string(SceneName(machine.scene)), centre, size);
  // The whole tile takes the press; its pictures only show.
  tile.AddComponent<Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
  // The machine's own screen as the tile's face, framed like its reels; the face reaches under
  // the frame's band, so its square corners never show past the frame's round ones.
  const float band = std::min(size.x, size.y) * 0.06f;
  Image& face = Picture(tile, "Face", kit.Background(look.theme, Pixels(size.x), Pixels(size.y)), {0.0f, 0.0f},
                        {size.x - 2.0f * band, size.y - 2.0f * band});
  Picture(tile, "Frame", kit.ReelFrame(look.metal, Pixels(size.x), Pixels(size.y)), {0.0f, 0.0f}, size);

  const float inner = size.x * 0.77f;  // inside the frame's band
  const float top = size.y / 2.0f;
  Picture(tile, "TitleRibbon", HudArt::InfoRibbon(look.theme), {0.0f, top - 76.0f}, {inner + 30.0f, 58.0f});
  Label(tile, "Title", machine.title, {0.0f, top - 74.0f}, {inner, 56.0f},
        {.fontSize = 40, .color = PopupWidgets::kGold, .bold = true});

  const std::optional<MachineFacts> facts = ReadFacts(machine.scene);
  if (facts) {
    const float cell = std::min(inner / static_cast<float>(kSymbolsShown), 78.0f);
    const float wellWidth = cell * static_cast<float>(kSymbolsShown) + 14.0f;
    const float symbolsY = top - 150.0f;
    Picture(tile, "SymbolWell", SymbolWell(Pixels(wellWidth), Pixels(cell + 14.0f)), {0.0f, symbolsY},
            {wellWidth, cell + 14.0f});
    for (std::size_t i = 0; i < facts->symbols.size(); ++i) {
      const float x = (static_cast<float>(i) - static_cast<float>(facts->symbols.size() - 1) / 2.0f) * cell;
      Picture(tile, fmt::format("Symbol{}", i + 1), kit.SymbolTile(facts->symbols[i], look.theme, 128), {x, symbolsY},
              {cell - 4.0f, cell - 4.0f});
    }
    Label(tile, "Layout", facts->layout, {0.0f, symbolsY - 70.0f}, {inner, 34.0f},
          {.fontSize = 24, .color = PopupWidgets::kCream, .bold = true});
    if (facts->jackpots) {
      Image& badge = Picture(tile, "JackpotBadge", kit.Badge(ArtHue::Red, 128), {size.x / 2.0f - 34.0f, top - 34.0f},
                             {64.0f, 64.0f});
      Label(badge.gameObject(), "Caption", "JP", {0.0f, 2.0f}, {60.0f, 36.0f},
            {.fontSize = 26, .color = PopupWidgets::kCream, .bold = true});
    }
  }

  // The PLAY chip: a picture of a button, so the whole tile stays the one thing to press.
  const Vector2 chip{inner * 0.72f, 56.0f};
  const float chipY = -top + 78.0f;
  Picture(tile, "PlayChip", kit.Button(machine.hue, ButtonLook::Normal, 280, 96), {0.0f, chipY}, chip).type =
      ImageType::Sliced;
  Label(tile, "PlayCaption", "PLAY", {0.0f, chipY + 3.0f}, chip,
        {.fontSize = 28, .color = PopupWidgets::kCream, .bold = true});

  Button& button = tile.AddComponent<Button>();
  button.targetGraphic = face;
  if (onClick) button.onClick.Add(std::move(onClick));
  return button;
}

}  // namespace LobbyTiles

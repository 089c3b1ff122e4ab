/*
 * Lays out the lobby's carousel and returns handles to its parts, but moves nothing itself. Build
 * makes a clear root that takes the clicks, fills one slot per banner through BuildPanel, then
 * adds a row of dots beside the root. Panels and dots are stored in the same order as the banner
 * table, so an index means the same banner in both. The caller passes these lists and the two dot
 * sprites to its slider.
 */
#include "content/shell/LobbyBanner.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "content/art/SvgWriter.h"
#include "content/popups/PopupWidgets.h"
#include "content/slots/SlotArt.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace LobbyBanner {

namespace {

using PopupWidgets::Element;
using PopupWidgets::Label;

struct Banner {
  const char* title;
  const char* line;
  ArtSymbol symbol;
  ArtThemeId theme;
};

// Every banner leads to the shop, so each one sells coins.
constexpr std::array kBanners{
    Banner{"COIN SHOP", "More coins,\nmore spins!", ArtSymbol::MoneyBag, ArtThemeId::Sunset},
    Banner{"LUCKY PACKS", "Packs of coins\nfor every bet", ArtSymbol::Clover, ArtThemeId::Emerald},
    Banner{"DIAMOND DEAL", "The biggest pack\nof them all", ArtSymbol::Diamond, ArtThemeId::Sapphire},
};

constexpr float kInset = 18.0f;  // the panel's picture inside its slot, so neighbours never touch
constexpr float kDotSize = 26.0f;
constexpr float kDotGap = 40.0f;

// The ring reaches 13 + 1.25 = 14.25 from the centre, inside the picture's half width of 16, so
// its stroke is not cut off.
Sprite EmptyDot() {
  SvgWriter svg(32, 32);
  svg.Circle(16, 16, 13, Solid(Rgb{20, 12, 34}, 0.85), Stroke{Solid(Rgb{214, 160, 48}), 2.5});
  return SlotArtKit().Svg("lobby-banner-dot-empty", svg.Finish(), 32, 32);
}

void BuildPanel(GameObject& slot, const Banner& banner, Vector2 size) {
  ArtKit& kit = SlotArtKit();
  // The inset comes off both sides: a 460 x 500 slot leaves 424 x 464. The heights below are
  // fractions of this, measured from the slot's centre with y up.
  const Vector2 inner{size.x - 2.0f * kInset, size.y - 2.0f * kInset};
  Image& body = Element(slot, "Body", {0.0f, 0.0f}, inner).AddComponent<Image>();
  body.sprite = kit.Panel(banner.theme, 420, 600);
  body.type = ImageType::Sliced;
  // The pictures let the pointer through, so a press lands on the carousel's root.
  body.raycastTarget = false;
  Image& symbol = Element(slot, "Symbol", {0.0f, inner.y * 0.18f}, {230.0f, 230.0f}).AddComponent<Image>();
  symbol.sprite = kit.Symbol(banner.symbol, 256);
  symbol.raycastTarget = false;
  Label(slot, "Title", banner.title, {0.0f, -inner.y * 0.14f}, {inner.x - 40.0f, 64.0f},
        {.fontSize = 48, .color = PopupWidgets::kGold, .bold = true});
  PopupWidgets::Rule(slot, {0.0f, -inner.y * 0.14f - 40.0f}, inner.x - 120.0f);
  Label(slot, "Line", banner.line, {0.0f, -inner.y * 0.29f}, {inner.x - 40.0f, 100.0f},
        {.fontSize = 32, .color = PopupWidgets::kCream, .bold = true});
  Label(slot, "Hint", "TAP TO OPEN THE SHOP", {0.0f, -inner.y / 2.0f + 56.0f}, {inner.x - 40.0f, 40.0f},
        {.fontSize = 24, .color = PopupWidgets::kSoft, .bold = true});
}

}  // namespace

Carousel Build(GameObject& parent, Vector2 centre, Vector2 size, std::function<void()> onClick) {
  Carousel carousel;
  GameObject& root = Element(parent, "Banner", centre, size);
  carousel.parent = root.GetComponent<RectTransform>();
  // The carousel takes the clicks; its panels only show.
  Image& hit = root.AddComponent<Image>();
  // Fully clear, yet still a raycast target: this image gives the button its area.
  hit.color = {0.0f, 0.0f, 0.0f, 0.0f};
  Button& button = root.AddComponent<Button>();
  button.transition = SelectableTransition::None;
  if (onClick) button.onClick.Add(std::move(onClick));
  carousel.button = button;

  for (std::size_t i = 0; i < kBanners.size(); ++i) {
    // With a width of 460 the slots start at x = 0, 460 and 920.
    GameObject& slot = Element(root, fmt::format("BannerPanel{}", i + 1), {static_cast<float>(i) * size.x, 0.0f}, size);
    BuildPanel(slot, kBanners[i], size);
    carousel.panels.emplace_back(slot.GetComponent<RectTransform>());
  }

  carousel.emptyDot = EmptyDot();
  carousel.fullDot = SlotArtKit().LineDot(ArtHue::Gold, 32);
  // Centres the row: three dots at a gap of 40 start at -40, giving offsets -40, 0 and 40.
  const float first = -kDotGap * static_cast<float>(kBanners.size() - 1) / 2.0f;
  for (std::size_t i = 0; i < kBanners.size(); ++i) {
    // Dots are children of the parent, not of the root, so the carousel's centre is added here.
    Image& dot = Element(parent, fmt::format("BannerDot{}", i + 1),
                         {centre.x + first + kDotGap * static_cast<float>(i), centre.y - size.y / 2.0f - 26.0f},
                         {kDotSize, kDotSize})
                     .AddComponent<Image>();
    // Matches the first panel, the one in view at the start.
    dot.sprite = i == 0 ? carousel.fullDot : carousel.emptyDot;
    dot.raycastTarget = false;
    carousel.dots.emplace_back(dot);
  }
  return carousel;
}

}  // namespace LobbyBanner

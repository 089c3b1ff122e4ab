#pragma once

#include <string>

#include "content/art/ArtPalette.h"
#include "content/art/ArtTheme.h"

// SVG documents for every kind of generated art, drawn at exactly the pixel size asked for
// (so strokes and glows keep their weight at any size rather than being scaled).

// A window panel: metal rim, theme gradient body, inner glow and gloss, soft drop shadow.
std::string PanelSvg(const ArtTheme& theme, int width, int height);
// Nine-slice margin in pixels (all sides) that keeps a panel's corners and glow unstretched.
double PanelSliceBorder(int width, int height);
// The bezel around the reels: a polished metal band with a transparent window in the middle.
std::string ReelFrameSvg(FrameMetal metal, int width, int height);

enum class ButtonLook { Normal, Pressed, Disabled };
inline constexpr std::array kAllButtonLooks{ButtonLook::Normal, ButtonLook::Pressed, ButtonLook::Disabled};
std::string_view ButtonLookName(ButtonLook look);
// A raised candy button without its caption; pressed sinks into its lip, disabled turns grey.
std::string ButtonSvg(ArtHue hue, ButtonLook look, int width, int height);
double ButtonSliceBorder(int width, int height);

// A round medal with a gold rim and a dark recessed slot in the middle for a number.
std::string BadgeSvg(ArtHue hue, int size);
// A glowing jewel marking the end of a pay line.
std::string LineDotSvg(ArtHue hue, int size);
// A full-screen backdrop: radial light, light rays, sparkles and a vignette.
std::string BackgroundSvg(const ArtTheme& theme, int width, int height);

// A lucky seven in red lacquer with a gold outline, drawn as a shape (no font).
std::string SevenSvg(int size);
// A gold lucky horseshoe, open end up, drawn as a shape.
std::string HorseshoeSvg(int size);
// The framed rounded tile a reel symbol sits on.
std::string SymbolTileSvg(const ArtTheme& theme, int size);
// The round, gold-rimmed disc an avatar sits on.
std::string AvatarDiscSvg(ArtHue hue, int size);

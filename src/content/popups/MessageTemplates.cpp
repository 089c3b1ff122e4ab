/*
 * Builds the message windows, which share one controller type, WarningMessController, and differ
 * in size, texts and decoration. A MessageLook describes such a window and BuildMessage turns it
 * into a shell with title, emblems, message parts and an optional cross. Most builders here just
 * fill in a look; the jackpot, level up and about windows then find the finished panel and add
 * more to it. The real caption and message are put in later by whoever shows the window.
 */
#include "content/popups/Credits.h"
#include "content/popups/PopupShell.h"
#include "content/popups/PopupWidgets.h"
#include "content/popups/WindowTemplates.h"
#include "content/slots/SlotArt.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "slot_ui/popups/WarningMessController.h"

using namespace PopupWidgets;

namespace {

// Builders name the fields they set, and C++ wants those names in the order declared here, so
// moving a field means changing the builders too. Fields left out keep the defaults: no emblems,
// no corner cross and a popping entrance.
struct MessageLook {
  const char* name;
  Vector2 panelSize;
  // May be empty but not null, because BuildMessage reads its first character.
  const char* title;  // drawn above the caption; empty for none
  MessageLayout layout;
  // Has no effect unless emblems is set as well.
  ArtSymbol emblem = ArtSymbol::Star;
  bool emblems = false;  // the emblem on both sides of the title
  bool closeCross = false;
  Zelto::WindowOpions options = PopOptions();
};

GameObject& BuildMessage(const MessageLook& look) {
  WindowShell shell = MakeWindowShell(look.name, look.panelSize, look.options);
  auto& window = shell.root.AddComponent<Zelto::WarningMessController>();
  if (*look.title != '\0') AddTitle(shell, look.title);
  if (look.emblems) {
    // Taken from the panel's top corners, so emblems follow its size: a 1040 by 600 panel puts
    // them at x -390 and 390, y 230.
    const float x = look.panelSize.x / 2.0f - 130.0f, y = look.panelSize.y / 2.0f - 70.0f;
    for (float side : {-1.0f, 1.0f}) {
      // Both emblems bear the same name, so a search by name can't tell left from right.
      Image& emblem = Element(shell.panel, "emblem", {side * x, y}, {150.0f, 150.0f}).AddComponent<Image>();
      emblem.sprite = SlotArtKit().Symbol(look.emblem, 150);
      emblem.raycastTarget = false;
    }
  }
  AddMessageParts(shell, window, look.layout);
  if (look.closeCross) AddCloseCross(shell, window);
  return shell.root;
}

// A jackpot window: the kind in big letters, the amount in a well, and a COLLECT button; it
// has no answer buttons, so COLLECT (and the corner cross) are how the player closes it.
GameObject& BuildJackpot(const char* name, const char* title, ArtSymbol emblem, Color amountColor) {
  // The layout sets no answer captions. The message is the amount, which is why it has the large
  // font and a colour of its own.
  MessageLook look{.name = name,
                   .panelSize = {1040.0f, 640.0f},
                   .title = title,
                   .layout = {.captionCentre = {0.0f, 150.0f},
                              .captionSize = 34,
                              .messageCentre = {0.0f, 10.0f},
                              .messageSize = {640.0f, 130.0f},
                              .messageFontSize = 96,
                              .messageColor = amountColor},
                   .emblem = emblem,
                   .emblems = true,
                   .closeCross = true};
  GameObject& root = BuildMessage(look);
  // BuildMessage has just added this controller to the root, so the result can be used without a
  // check.
  auto& window = *root.GetComponent<Zelto::WarningMessController>();
  // Depends on the shell naming its panel "panel"; under another name Find would give nothing to
  // follow. The level up and about windows rely on this too.
  GameObject& body = root.transform().Find("panel")->gameObject();
  // Added last, the well would be drawn over the amount. Index 1 moves it back to just after the
  // panel's first child, behind the message. It shares the message's centre and is larger by 40 in
  // width and 20 in height, so the amount keeps a margin.
  Well(body, "amountWell", {0.0f, 10.0f}, {680.0f, 150.0f}).transform().SetSiblingIndex(1);
  Label(body, "coins", "COINS", {0.0f, -100.0f}, {400.0f, 50.0f}, {.fontSize = 34, .color = kSoft, .bold = true});
  const Ref<Zelto::WarningMessController> self(&window);
  CandyButton(body, "collectButton", "COLLECT", ArtHue::Gold, {0.0f, -220.0f}, {320.0f, 96.0f}, [self] {
    if (self) self->CloseWindow();
  });
  return root;
}

}  // namespace

// The plain window: an empty title means none is drawn, so the caption, which is filled in later,
// takes the top.
GameObject& BuildMessageWindow() {
  return BuildMessage({.name = "MessageWindowPrefab",
                       .panelSize = {900.0f, 520.0f},
                       .title = "",
                       .layout = {.captionCentre = {0.0f, 170.0f}, .messageCentre = {0.0f, 30.0f}}});
}

GameObject& BuildBigWinWindow() {
  return BuildMessage({.name = "BigWinPrefab",
                       .panelSize = {1040.0f, 600.0f},
                       .title = "BIG WIN!",
                       .layout = {.captionCentre = {0.0f, 130.0f},
                                  .messageCentre = {0.0f, -20.0f},
                                  .messageSize = {800.0f, 150.0f},
                                  .messageFontSize = 110,
                                  .messageColor = kGold},
                       .emblem = ArtSymbol::MoneyBag,
                       .emblems = true});
}

// The three jackpot windows differ in name, title, emblem and the colour of the amount. A change
// to their layout belongs in BuildJackpot, so that they stay alike.
GameObject& BuildMiniJackpotWindow() {
  return BuildJackpot("MiniJackpotPrefab", "MINI JACKPOT", ArtSymbol::Clover, Color{0.55f, 1.0f, 0.6f, 1.0f});
}

GameObject& BuildMaxiJackpotWindow() {
  return BuildJackpot("MaxiJackpotPrefab", "MAXI JACKPOT", ArtSymbol::Diamond, Color{0.55f, 0.85f, 1.0f, 1.0f});
}

GameObject& BuildMegaJackpotWindow() {
  return BuildJackpot("MegaJackpotPrefab", "MEGA JACKPOT", ArtSymbol::Crown, kGold);
}

GameObject& BuildLevelUpWindow() {
  // The caption carries the reward and the message the new level.
  GameObject& root = BuildMessage({.name = "LevelUpCongratulationPrefab",
                                   .panelSize = {900.0f, 580.0f},
                                   .title = "LEVEL UP!",
                                   .layout = {.captionCentre = {0.0f, -60.0f},
                                              .captionSize = 64,
                                              .messageCentre = {0.0f, 80.0f},
                                              .messageSize = {300.0f, 90.0f},
                                              .messageFontSize = 72,
                                              .messageColor = kGold,
                                              .yesCaption = "COLLECT"},
                                   .emblem = ArtSymbol::Star,
                                   .emblems = true});
  GameObject& body = root.transform().Find("panel")->gameObject();
  // Both labels stand 60 above the number they introduce, 140 over 80 and 0 over -60, so a label
  // has to move along with its number.
  Label(body, "levelLabel", "YOU REACHED LEVEL", {0.0f, 140.0f}, {700.0f, 40.0f}, {.fontSize = 30, .color = kSoft});
  Label(body, "rewardLabel", "REWARD COINS", {0.0f, 0.0f}, {700.0f, 40.0f}, {.fontSize = 30, .color = kSoft});
  return root;
}

// The caption carries the game and its version, the message what the game is; under them the
// credits of what the game ships, fonts and art on the left, libraries on the right.
GameObject& BuildAboutWindow() {
  GameObject& root = BuildMessage({.name = "AboutPrefab",
                                   .panelSize = {1560.0f, 860.0f},
                                   .title = "ABOUT",
                                   .layout = {.captionCentre = {0.0f, 262.0f},
                                              .captionSize = 40,
                                              .messageCentre = {0.0f, 192.0f},
                                              .messageSize = {1300.0f, 80.0f},
                                              .messageFontSize = 26}});
  GameObject& body = root.transform().Find("panel")->gameObject();
  Rule(body, {0.0f, 138.0f}, 1300.0f);
  Label(body, "creditsTitle", "CREDITS AND LICENCES", {0.0f, 104.0f}, {1300.0f, 44.0f},
        {.fontSize = 30, .color = kGold, .bold = true});
  const TextStyle heading{.fontSize = 24, .color = kGold, .bold = true, .alignment = TextAnchor::MiddleLeft};
  // Aligned to the top, so the two lists begin at the same height though one has three lines and
  // the other eleven.
  const TextStyle column{.fontSize = 23, .color = kSoft, .alignment = TextAnchor::UpperLeft};
  // The left column runs from -680 to -40 and the right one from 0 to 680, which leaves 40 between
  // them and matches the 1300 wide rule roughly at both ends.
  Label(body, "artHeading", "FONTS AND EMOJI ART", {-360.0f, 58.0f}, {640.0f, 36.0f}, heading);
  Label(body, "artCredits", CreditLines(ArtCredits()), {-360.0f, -120.0f}, {640.0f, 310.0f}, column);
  Label(body, "libraryHeading", "LIBRARIES", {340.0f, 58.0f}, {680.0f, 36.0f}, heading);
  // Eleven lines in a height of 310 leave about 28 for each at font size 23. A few more libraries,
  // or one that wraps, would need a taller box.
  Label(body, "libraryCredits", CreditLines(LibraryCredits()), {340.0f, -120.0f}, {680.0f, 310.0f}, column);
  return root;
}

// An offer with two answers, BUY and LATER, and a corner cross as a third way out.
GameObject& BuildBigDealWindow() {
  return BuildMessage({.name = "BigDealPrefab",
                       .panelSize = {940.0f, 580.0f},
                       .title = "BIG DEAL",
                       .layout = {.captionCentre = {0.0f, 120.0f},
                                  .captionSize = 56,
                                  .messageCentre = {0.0f, 0.0f},
                                  .messageSize = {760.0f, 150.0f},
                                  .yesCaption = "BUY",
                                  .cancelCaption = "LATER"},
                       .emblem = ArtSymbol::Diamond,
                       .emblems = true,
                       .closeCross = true});
}

// Laid out like the big win, on a smaller panel and with a smaller amount.
GameObject& BuildDailyRewardWindow() {
  return BuildMessage({.name = "DailyRewardPrefab",
                       .panelSize = {900.0f, 540.0f},
                       .title = "DAILY REWARD",
                       .layout = {.captionCentre = {0.0f, 110.0f},
                                  .messageCentre = {0.0f, -20.0f},
                                  .messageSize = {760.0f, 130.0f},
                                  .messageFontSize = 80,
                                  .messageColor = kGold},
                       .emblem = ArtSymbol::MoneyBag,
                       .emblems = true});
}

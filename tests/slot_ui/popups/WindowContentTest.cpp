/*
 * Checks what the windows display rather than how they open: volume steps, music caption, level
 * text, pay table tabs and entries, and what the main menu's buttons do. Controllers are added to
 * bare objects with the needed fields wired by hand; a refresh, show or click method is then
 * called directly and the resulting texts or active flags are read. The pay entry and note tests
 * need no scene: they fill a SlotControllerConfig and compare what CollectPayEntries and
 * CollectNotes derive from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupRig.h"
#include "platform/application/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slot/config/MachineConfig.h"
#include "slot/wallet/SlotPlayer.h"
#include "slot_ui/popups/LevelXPController.h"
#include "slot_ui/popups/MainMenuController.h"
#include "slot_ui/popups/PayTableController.h"
#include "slot_ui/popups/PayTableSheet.h"
#include "slot_ui/popups/SettingsMenuController.h"

using namespace Zelto;

namespace {

TEST(SettingsMenu, VolumeStepsRoundHalvesToEven) {
  PopupRig rig;
  GameObject& object = GameObject::Create("Settings");
  auto& settings = object.AddComponent<SettingsMenuController>();
  std::vector<Image*> steps;
  for (int i = 0; i < 4; ++i) {
    steps.push_back(&PopupRig::Child(object, "step").AddComponent<Image>());
    settings.volume.emplace_back(steps.back());
  }
  struct Case {
    float volume;
    int lit;
  };
  // The volume is scaled by the four steps and rounded: 0.375 gives 1.5 and 0.625 gives 2.5, and
  // both light 2. Rounding halves up would light 3 for the second. 0.3 gives 1.2 and lights 1.
  for (const Case& c : std::vector<Case>{{0.375f, 2}, {0.625f, 2}, {1.0f, 4}, {0.0f, 0}, {0.3f, 1}}) {
    settings.ShowVolume(c.volume);
    int lit = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const bool on = steps[i]->gameObject().activeSelf();
      // The lit steps must be the first ones in the list, so a correct count in the wrong places
      // still fails.
      EXPECT_EQ(on, static_cast<int>(i) < c.lit) << c.volume << " step " << i;
      lit += on ? 1 : 0;
    }
    EXPECT_EQ(lit, c.lit) << c.volume;
  }
}

TEST(SettingsMenu, MusicButtonShowsTheCurrentState) {
  PopupRig rig;
  GameObject& object = GameObject::Create("Settings");
  auto& settings = object.AddComponent<SettingsMenuController>();
  GameObject& music = PopupRig::Child(object, "musicButton");
  settings.musicButton = &music.AddComponent<Button>();
  settings.musicCaption = &PopupRig::Child(music, "Caption").AddComponent<Text>();
  struct Case {
    bool on;
    const char* caption;
  };
  // Switching back to off at the end shows that the caption is rewritten in both directions.
  for (const Case& c : std::vector<Case>{{false, "OFF"}, {true, "ON"}, {false, "OFF"}}) {
    settings.ShowMusic(c.on);
    EXPECT_EQ(settings.musicCaption->text, c.caption);
  }
}

TEST(LevelWindow, ShowsTheLevelAndWhatTheNextLevelPays) {
  struct Case {
    int level;
    bool rewards;
    std::int32_t reward;
    const char* levelLine;
    const char* rewardLine;
  };
  // The second line names the level after the current one. It says NO REWARD either when rewards
  // are switched off, whatever the amount, or when the amount is 0, and a reward of 1 takes the
  // singular COIN.
  const std::vector<Case> cases = {
      {0, true, 3000, "LEVEL 0", "LEVEL 1 PAYS 3000 COINS"},
      {41, true, 1, "LEVEL 41", "LEVEL 42 PAYS 1 COIN"},
      {7, false, 3000, "LEVEL 7", "LEVEL 8 PAYS NO REWARD"},
      {7, true, 0, "LEVEL 7", "LEVEL 8 PAYS NO REWARD"},
  };
  for (const Case& c : cases) {
    // A new rig for each case keeps the wallet of one case out of the next.
    PopupRig rig;
    auto& wallet = GameObject::Create("SlotPlayer").AddComponent<SlotPlayer>();
    wallet.useLevelRevard = c.rewards;
    wallet.levelUpReward = c.reward;
    // The wallet goes through a frame first, so that any start-up work is over before the case
    // sets its level.
    rig.engine.Frame();
    wallet.SetLevel(c.level);
    GameObject& object = GameObject::Create("Level");
    auto& window = object.AddComponent<LevelXPController>();
    window.LevelText = &PopupRig::Child(object, "LevelText").AddComponent<Text>();
    window.NextRewardText = &PopupRig::Child(object, "NextRewardText").AddComponent<Text>();
    // The window is not handed the wallet; it has to find the SlotPlayer by itself.
    window.RefreshWindow();
    EXPECT_EQ(window.LevelText->text, c.levelLine);
    EXPECT_EQ(window.NextRewardText->text, c.rewardLine);
  }
}

TEST(PayTable, TabsWrapAround) {
  PopupRig rig;
  GameObject& object = GameObject::Create("Info");
  auto& info = object.AddComponent<PayTableController>();
  // Switched off so that the test deals with the tabs alone and needs no pay lines.
  info.createPayLinesAuto = false;
  std::vector<GameObject*> tabs;
  for (int i = 0; i < 3; ++i) {
    tabs.push_back(&PopupRig::Child(object, "tab"));
    info.tabs.emplace_back(tabs.back());
  }
  // Gives the index of the single active tab, -1 when none is active and -2 when several are. Once
  // at -2 it stays there, so two tabs shown together can never pass as a valid index.
  const auto active = [&] {
    int index = -1;
    for (int i = 0; i < 3; ++i) {
      if (tabs[static_cast<std::size_t>(i)]->activeSelf()) index = index == -1 ? i : -2;
    }
    return index;
  };
  info.RefreshWindow();
  EXPECT_EQ(active(), 0);
  info.PrevTab_Click();
  EXPECT_EQ(active(), 2);
  info.NextTab_Click();
  EXPECT_EQ(active(), 0);
  // Stepping wraps but a direct index is clamped: 9 ends on the last tab, 2, where wrapping over
  // three tabs would have given 0.
  info.SetActiveTab(9);
  EXPECT_EQ(active(), 2) << "clamped";
}

// A machine of four named symbols whose rows are set by each case.
SlotControllerConfig NamedSymbols() {
  SlotControllerConfig machine;
  // A symbol's id is its index in slotIcons, so the order here fixes cherries 0, lemon 1, seven 2
  // and star 3 for the rows and expectations below.
  for (const char* name : {"cherries", "lemon", "seven", "star"}) {
    SlotIcon icon;
    icon.iconName = name;
    machine.slotIcons.push_back(icon);
  }
  return machine;
}

// Positions in line run from the leftmost reel and hold symbol ids, with -1 for any symbol.
std::shared_ptr<PayLine> Row(std::vector<std::int32_t> line, std::int32_t pay, std::int32_t spins = 0) {
  return std::make_shared<PayLine>(std::move(line), pay, spins);
}

// Every row is on the page once: rows of one symbol from the left grouped by symbol with their
// counts rising (two of a kind too), any other row as an entry that names its symbols, then
// the scatters.
TEST(PayTable, EntriesShowEveryRow) {
  SlotControllerConfig machine = NamedSymbols();
  // The rows are deliberately out of order. Five cherries pay no coins but give 5 spins, so that
  // row stays, while three lemons give neither and must vanish.
  machine.payTable = {Row({2, 2, 2, -1, -1}, 11), Row({2, 2, 2, 2, -1}, 33),  Row({0, 0, 0, 0, 0}, 0, 5),
                      Row({0, 0, -1, -1, -1}, 1), Row({1, 2, 1, -1, -1}, 99), Row({-1, 3, 3, -1, -1}, 7, 2),
                      Row({1, 1, 1, -1, -1}, 0)};
  machine.useScatter = true;
  machine.scatter_id = 3;
  machine.scatterPayTable = {{.scattersCount = 3, .pay = 2, .freeSpins = 5}, {.scattersCount = 4, .pay = 10}};
  const std::vector<PayEntry> entries = CollectPayEntries(machine);
  struct Expected {
    std::int32_t symbol;
    std::vector<std::string> lines;
  };
  // Cherries come before sevens although the table starts with sevens. The row {-1, 3, 3, -1, -1}
  // holds one symbol but does not start at the left reel, so it is spelled out like the mixed row.
  // Such entries are filed under their first named symbol: lemon for one, star for the other.
  const std::vector<Expected> expected = {
      {0, {"x2  1", "x5  5 FREE"}},
      {2, {"x3  11", "x4  33"}},
      {1, {"lemon seven lemon any any", "99"}},
      {3, {"any star star any any", "7 + 2 FREE"}},
      {3, {"x3  2 + 5 FREE", "x4  10"}},
  };
  // Stops the test on a size mismatch, since the loop indexes entries by the expected count.
  ASSERT_EQ(entries.size(), expected.size()) << "a row that gives nothing is left out";
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(entries[i].symbol, expected[i].symbol) << i;
    EXPECT_EQ(entries[i].lines, expected[i].lines) << i;
  }
}

// The notes name only the features the machine has, with their symbols.
TEST(PayTable, NotesFollowTheMachinesFeatures) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; each changes a
    // fresh machine.
    void (*configure)(SlotControllerConfig&);
    std::vector<std::string> titles;
    std::string lastText;
  };
  const std::vector<Case> cases = {
      {"nothing special", [](SlotControllerConfig&) {}, {}, ""},
      {"wild, not for the seven",
       [](SlotControllerConfig& m) {
         // The seven opts out of substitution and so is named as the exception. Wilds in first
         // position are left off, which adds the words about the second reel.
         m.useWild = true;
         m.wild_id = 3;
         m.slotIcons[2].useWildSubstitute = false;
       },
       {"WILD  star"},
       "Stands in for every symbol except seven on a line, from the second reel on."},
      {"wild on every reel",
       [](SlotControllerConfig& m) {
         // With first position allowed and no symbol opting out, both restrictions disappear from
         // the sentence.
         m.useWild = true;
         m.wild_id = 3;
         m.useWildInFirstPosition = true;
       },
       {"WILD  star"},
       "Stands in for every symbol on a line."},
      {"scatters without their rows pay nothing",
       [](SlotControllerConfig& m) {
         // Switching scatters on is not enough for a note; there must be rows in scatterPayTable.
         m.useScatter = true;
         m.scatter_id = 3;
       },
       {},
       ""},
      {"scatters",
       [](SlotControllerConfig& m) {
         // The counts 3 and 5 skip 4 on purpose: the note must list the exact counts and not
         // suggest a range or "3 or more".
         m.useScatter = true;
         m.scatter_id = 3;
         m.scatterPayTable = {{.scattersCount = 3, .freeSpins = 5}, {.scattersCount = 5, .pay = 50}};
       },
       {"SCATTER  star"},
       "Pays anywhere in the window, on no line: exactly 3 and 5 of them pay their row times the line bet. Free "
       "spins won are played without a bet."},
      {"a bonus row",
       [](SlotControllerConfig& m) {
         // The bonus is recognised by the handler name on the row's event, and the note takes its
         // count and symbol from the row itself, here three lemons.
         m.payTable = {Row({1, 1, 1}, 25)};
         m.payTable[0]->LineEvent.handlers = {"StartFortuneWheel"};
       },
       {"BONUS  lemon"},
       "3 x lemon on a selected line from the leftmost reel start the fortune wheel."},
      {"jackpots of the most frequent symbol",
       [](SlotControllerConfig& m) {
         // Two of the jackpots are switched on, and the text names just these with their own
         // thresholds.
         m.useMiniJacPot = m.useMegaJacPot = true;
         m.miniJackPotCount = 8;
         m.megaJackPotCount = 12;
       },
       {"JACKPOTS"},
       "Tiles of one symbol anywhere in the window: 8 or more win the MINI jackpot and 12 or more the MEGA; the "
       "biggest jackpot reached pays."},
  };
  for (const Case& c : cases) {
    SlotControllerConfig machine = NamedSymbols();
    c.configure(machine);
    const std::vector<TableNote> notes = CollectNotes(machine);
    std::vector<std::string> titles;
    for (const TableNote& note : notes) titles.push_back(note.title);
    EXPECT_EQ(titles, c.titles) << c.name;
    // The last note is read only if there is one, as back() on an empty vector is undefined.
    EXPECT_EQ(notes.empty() ? "" : notes.back().text, c.lastText) << c.name;
  }
  // The arguments are the count, the coins and the free spins; with 0 spins the "+ FREE" part is
  // dropped.
  EXPECT_EQ(PayText(3, 11, 0), "x3  11");
  EXPECT_EQ(PayText(4, 2, 10), "x4  2 + 10 FREE");
  EXPECT_EQ(PlayNote(243).title, "243 WAYS");
}

TEST(MainMenu, RateUsOpensTheStoredLinkThroughThePlatform) {
  PopupRig rig;
  std::vector<std::string> opened;
  // Records the links instead of opening them, and returns true to report success. The opener
  // refers to the local vector, so it has to be removed before the test ends.
  Application::SetLinkOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  GameObject& object = GameObject::Create("Menu");
  auto& menu = object.AddComponent<MainMenuController>();
  menu.RateUsButton_Click();
  EXPECT_TRUE(opened.empty()) << "no link, nothing opened";
  // Both links are set so that the result shows which one is used: the Android link, and not the
  // other.
  menu.ANDROID_RATE_URL = "https://rate.example/game";
  menu.IOS_RATE_URL = "https://other.example/";
  menu.RateUsButton_Click();
  EXPECT_EQ(opened, std::vector<std::string>{"https://rate.example/game"});
  Application::SetLinkOpener(nullptr);
  EXPECT_FALSE(Application::OpenURL("https://rate.example/game")) << "without an opener the link is refused";
}

TEST(MainMenu, SettingsButtonOpensTheSettingsWindow) {
  PopupRig rig;
  rig.gui->SettingsWindowPrefab = PopupRig::kPlain;
  GameObject& object = GameObject::Create("Menu");
  // The menu is given no controller, so it must reach rig.gui itself. The new window is expected
  // as its child straight after the click, with no frame in between.
  object.AddComponent<MainMenuController>().SettingsButton_Click();
  EXPECT_EQ(rig.gui->transform().childCount(), 1);
}

}  // namespace

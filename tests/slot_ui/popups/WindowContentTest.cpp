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
  for (const Case& c : std::vector<Case>{{0.375f, 2}, {0.625f, 2}, {1.0f, 4}, {0.0f, 0}, {0.3f, 1}}) {
    settings.ShowVolume(c.volume);
    int lit = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const bool on = steps[i]->gameObject().activeSelf();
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
  const std::vector<Case> cases = {
      {0, true, 3000, "LEVEL 0", "LEVEL 1 PAYS 3000 COINS"},
      {41, true, 1, "LEVEL 41", "LEVEL 42 PAYS 1 COIN"},
      {7, false, 3000, "LEVEL 7", "LEVEL 8 PAYS NO REWARD"},
      {7, true, 0, "LEVEL 7", "LEVEL 8 PAYS NO REWARD"},
  };
  for (const Case& c : cases) {
    PopupRig rig;
    auto& wallet = GameObject::Create("SlotPlayer").AddComponent<SlotPlayer>();
    wallet.useLevelRevard = c.rewards;
    wallet.levelUpReward = c.reward;
    rig.engine.Frame();
    wallet.SetLevel(c.level);
    GameObject& object = GameObject::Create("Level");
    auto& window = object.AddComponent<LevelXPController>();
    window.LevelText = &PopupRig::Child(object, "LevelText").AddComponent<Text>();
    window.NextRewardText = &PopupRig::Child(object, "NextRewardText").AddComponent<Text>();
    window.RefreshWindow();
    EXPECT_EQ(window.LevelText->text, c.levelLine);
    EXPECT_EQ(window.NextRewardText->text, c.rewardLine);
  }
}

TEST(PayTable, TabsWrapAround) {
  PopupRig rig;
  GameObject& object = GameObject::Create("Info");
  auto& info = object.AddComponent<PayTableController>();
  info.createPayLinesAuto = false;
  std::vector<GameObject*> tabs;
  for (int i = 0; i < 3; ++i) {
    tabs.push_back(&PopupRig::Child(object, "tab"));
    info.tabs.emplace_back(tabs.back());
  }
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
  info.SetActiveTab(9);
  EXPECT_EQ(active(), 2) << "clamped";
}

TEST(PayTable, SymbolPaysFromTheMachinesRows) {
  SlotControllerConfig machine;
  const auto row = [](std::vector<std::int32_t> line, std::int32_t pay, std::int32_t spins) {
    return std::make_shared<PayLine>(std::move(line), pay, spins);
  };
  machine.payTable = {row({2, 2, 2, -1, -1}, 11, 0), row({2, 2, 2, 2, -1}, 33, 0), row({0, 0, 0, 0, 0}, 0, 5),
                      row({1, 2, 1, -1, -1}, 99, 0), row({-1, 3, 3, -1, -1}, 99, 0)};
  const std::vector<SymbolPays> pays = CollectSymbolPays(machine);
  ASSERT_EQ(pays.size(), 2u) << "mixed and any-first rows are not symbol rows";
  EXPECT_EQ(pays[0].symbol, 0);
  EXPECT_EQ(pays[0].freeSpins[2], 5);
  EXPECT_EQ(pays[1].symbol, 2);
  EXPECT_EQ(pays[1].pay[0], 11);
  EXPECT_EQ(pays[1].pay[1], 33);
  EXPECT_EQ(pays[1].pay[2], 0);
  EXPECT_EQ(PayText(3, 11, 0), "x3  11");
  EXPECT_EQ(PayText(5, 0, 5), "x5  5 FREE");
  EXPECT_EQ(PayText(4, 2, 10), "x4  2 + 10 FREE");
  EXPECT_EQ(PayText(4, 0, 0), "");
}

TEST(MainMenu, RateUsOpensTheStoredLinkThroughThePlatform) {
  PopupRig rig;
  std::vector<std::string> opened;
  Application::SetLinkOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  GameObject& object = GameObject::Create("Menu");
  auto& menu = object.AddComponent<MainMenuController>();
  menu.RateUsButton_Click();
  EXPECT_TRUE(opened.empty()) << "no link, nothing opened";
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
  object.AddComponent<MainMenuController>().SettingsButton_Click();
  EXPECT_EQ(rig.gui->transform().childCount(), 1);
}

}  // namespace

/*
 * Checks where the wallet's values come from when a scene starts and where changes are written.
 * With saveData on, coins, level and progress live in the game manager's records, while jackpots
 * and auto spins live in Settings; free spins and line bet start afresh in each scene. The tests
 * load a scene with a configure step that runs before the wallet loads, change values, and then
 * look at the records, the Settings keys or the wallet of a following scene. WalletJournal records
 * what the wallet announces.
 */
#include "WalletFixture.h"
#include "platform/log/LogCapture.h"

using Zelto::SlotPlayer;
using Lines = std::vector<std::string>;

namespace {

// The Settings keys a wallet uses when its configuration names no others; without saveData none of
// them may appear.
const char* const kWalletKeys[] = {"zt_slot_autospins", "zt_slot_minijackpot", "zt_slot_maxijackpot",
                                   "zt_slot_megajackpot", "zt_slot_fbcoins"};

// A scene setup with a signed-in member and a saving wallet. The e-mail address is what sets it
// apart from the guest test, which fills in only gamepoint. The values are captured by copy
// because the function runs later, during LoadScene.
SceneSetup Account(int coins, int level, float progress) {
  return {.account =
              [=](GameManager& manager) {
                manager.m_PlayerInfo.emailaddress = "ann@example.com";
                manager.m_PlayerInfo.gamepoint = coins;
                manager.m_GameInfo.gamelevels = level;
                manager.m_GameInfo.gamelevelprogress = progress;
              },
          .configure = [](SlotPlayer& wallet) { wallet.saveData = true; }};
}

}  // namespace

TEST_F(WalletTest, StartingAnnouncesEveryLoadedValueInLoadingOrder) {
  // The wallet exists only once configure runs, and the journal has to listen before loading
  // starts. The shared holder lets the lambda create the journal and the test read it afterwards.
  auto journal = std::make_shared<std::unique_ptr<WalletJournal>>();
  LoadScene("Slot_3X3", {.configure = [journal](SlotPlayer& wallet) {
              wallet.defFreeSpins = 2;
              *journal = std::make_unique<WalletJournal>(wallet);
            }});
  EXPECT_EQ((*journal)->Take(), (Lines{"coins=500", "level=0,0,0", "freespins=2", "linebet=1", "totalbet=0",
                                       "autospins=1", "mini=10", "maxi=20", "mega=1000"}));
}

TEST_F(WalletTest, AMachinesConfigurationIsCorrectedBeforeLoading) {
  Zelto::PlayerConfig config;
  // Each value is out of range in its own way. Negative coins and mini start become 0, and the
  // line bet limit is raised to 1, which in turn pulls the default line bet of 5 down to 1. The 50
  // auto spins are cut to the limit of 10.
  config.defCoinsCount = -1;
  config.maxLineBet = 0;
  config.defLineBet = 5;
  config.maxAutoSpins = 10;
  config.defAutoSpins = 50;
  config.miniStart = -4;
  config.saveData = true;
  config.saveMegaJackPotKey = "machine_mega";
  SlotPlayer& wallet = LoadScene("Slot_3X5", {.configure = [config](SlotPlayer& w) { w.Configure(config); }});
  EXPECT_EQ(wallet.defCoinsCount, 0);
  EXPECT_EQ(wallet.maxLineBet, 1);
  EXPECT_EQ(wallet.LineBet(), 1);
  EXPECT_EQ(wallet.AutoSpinCount(), 10);
  EXPECT_EQ(wallet.MiniJackPot(), 0);
  // The mega jackpot was not configured, so its usual start of 1000 is stored, under the key given
  // above.
  EXPECT_EQ(Settings::GetInt("machine_mega"), 1000);
}

TEST_F(WalletTest, AccountValuesAreReadFromAndWrittenToTheGameManagersRecords) {
  SlotPlayer& wallet = LoadScene("Slot_3X5", Account(1234, 4, 55.5f));
  EXPECT_EQ(wallet.Coins(), 1234);
  EXPECT_EQ(wallet.Level(), 4);
  EXPECT_EQ(wallet.LevelProgress(), 55.5f);

  GameManager& manager = *GameManager::Get();
  wallet.AddCoins(-234);
  EXPECT_EQ(manager.m_PlayerInfo.gamepoint, 1000);
  wallet.AddLevelProgress(10.0f);
  EXPECT_EQ(manager.m_GameInfo.gamelevelprogress, 65.5f);
  // 65.5 + 40 passes 100, so the level goes from 4 to 5 and progress restarts at 0; the 5.5 left
  // over is not carried into the new level.
  wallet.AddLevelProgress(40.0f);
  EXPECT_EQ(manager.m_GameInfo.gamelevels, 5);
  EXPECT_EQ(manager.m_GameInfo.gamelevelprogress, 0.0f);

  // The game manager outlives the scene: the next scene's wallet starts where this one ended.
  SlotPlayer& next = LoadScene("Slot_4X5", {.configure = Saving()});
  EXPECT_EQ(next.Coins(), 1000);
  EXPECT_EQ(next.Level(), 5);
  EXPECT_EQ(next.LevelProgress(), 0.0f);
}

TEST_F(WalletTest, ALoadedLevelPaysNoRewardAndANegativeOneReadsAsZero) {
  auto journal = std::make_shared<std::unique_ptr<WalletJournal>>();
  SceneSetup setup = Account(0, 9, 0.0f);
  setup.configure = [journal](SlotPlayer& wallet) {
    wallet.saveData = true;
    *journal = std::make_unique<WalletJournal>(wallet);
  };
  LoadScene("Slot_3X5", setup);
  // The account holds 0 coins and no coins line is announced for that, so the level comes first,
  // unlike in the start with 500 coins.
  EXPECT_EQ((*journal)->Take()[0], "level=9,0,0");

  GameManager::Get()->m_GameInfo.gamelevels = -3;  // as a server might send it
  SlotPlayer& wallet = LoadScene("Slot_12321", {.configure = Saving()});
  EXPECT_EQ(wallet.Level(), 0);
  // The corrected level is written back, so the record does not keep the negative value.
  EXPECT_EQ(GameManager::Get()->m_GameInfo.gamelevels, 0);
}

TEST_F(WalletTest, WithoutSaveDataNothingIsReadOrWritten) {
  // Only the account part of the setup is passed on. A member is signed in, but saveData stays
  // off, and the wallet starts from its own defaults: 500 coins and level 0.
  SlotPlayer& wallet = LoadScene("Slot_3X5", {.account = Account(1234, 4, 55.5f).account});
  EXPECT_EQ(wallet.Coins(), 500);
  EXPECT_EQ(wallet.Level(), 0);
  EXPECT_EQ(wallet.LevelProgress(), 0.0f);
  wallet.AddCoins(10);
  wallet.SetLevel(2);
  wallet.SetLevelProgress(20.0f);
  wallet.SetAutoSpinsCount(30);
  wallet.AddMegaJackPot(7);
  const GameManager& manager = *GameManager::Get();
  // The records still hold what the account was given, although coins, level and progress were all
  // changed above.
  EXPECT_EQ(manager.m_PlayerInfo.gamepoint, 1234);
  EXPECT_EQ(manager.m_GameInfo.gamelevels, 4);
  EXPECT_EQ(manager.m_GameInfo.gamelevelprogress, 55.5f);
  for (const char* key : kWalletKeys) EXPECT_FALSE(Settings::HasKey(key)) << key;
}

TEST_F(WalletTest, JackpotsAndAutoSpinsAreReadBackByTheNextSceneAfterARestart) {
  SlotPlayer& first = LoadScene("Slot_3X5Jackpot", {.configure = Saving()});
  EXPECT_EQ(first.MiniJackPot(), 10);
  EXPECT_EQ(first.MaxiJackPot(), 20);
  EXPECT_EQ(first.MegaJackPot(), 1000);
  EXPECT_EQ(first.AutoSpinCount(), 1);
  first.AddMiniJackPot(5);
  first.SetMegaJackPotCount(1234);
  first.SetAutoSpinsCount(25);
  // Changes reach Settings at once, before Quit: 10 + 5 = 15.
  EXPECT_EQ(Settings::GetInt("zt_slot_minijackpot"), 15);
  EXPECT_EQ(Settings::GetInt("zt_slot_autospins"), 25);

  Quit();
  Restart();
  // Other start values in the next machine must not override what was stored.
  SlotPlayer& next = LoadScene("Slot_3X5", {.configure = [](SlotPlayer& wallet) {
                                 wallet.saveData = true;
                                 wallet.miniStart = 1;
                                 wallet.defAutoSpins = 5;
                               }});
  EXPECT_EQ(next.MiniJackPot(), 15);
  // Maxi was never changed, yet its start value of 20 comes back as well.
  EXPECT_EQ(next.MaxiJackPot(), 20);
  EXPECT_EQ(next.MegaJackPot(), 1234);
  EXPECT_EQ(next.AutoSpinCount(), 25);

  // A stored value out of the new machine's range is brought into it.
  next.maxAutoSpins = 10;
  // Loading again reads the stored 25 and limits it to the new maximum of 10.
  next.LoadAutoSpins();
  EXPECT_EQ(next.AutoSpinCount(), 10);
}

TEST_F(WalletTest, FreeSpinsAndLineBetStartFromTheirDefaultsInEveryScene) {
  SlotPlayer& first = LoadScene("Slot_3X5", {.configure = Saving()});
  first.AddFreeSpins(4);
  first.SetLineBet(9);
  SlotPlayer& next = LoadScene("Slot_4X5", {.configure = Saving()});
  EXPECT_EQ(next.FreeSpins(), 0);
  EXPECT_EQ(next.LineBet(), 1);
  next.AddFreeSpins(4);
  // ResetPrevSession uses the default as it stands at the call, so the four spins just added give
  // way to 1.
  next.defFreeSpins = 1;
  next.ResetPrevSession();
  EXPECT_EQ(next.FreeSpins(), 1);
}

TEST_F(WalletTest, ResetRestoresTheDefaultsButLeavesFreeSpins) {
  SlotPlayer& wallet = LoadScene("Lobby");
  wallet.AddFreeSpins(3);
  wallet.SetCoinsCount(77);
  wallet.SetLineBet(6);
  wallet.SetLevel(4);
  wallet.SetLevelProgress(30.0f);
  wallet.SetAutoSpinsCount(12);
  wallet.SetMiniJackPotCount(0);
  wallet.SetMaxiJackPotCount(0);
  wallet.SetMegaJackPotCount(0);
  // Attached after the changes above, so it holds only what the reset announces.
  WalletJournal journal(wallet);

  wallet.SetDefaultData();
  // There is no freespins line, in keeping with the three free spins that remain. The level line
  // ends in 1 here, where loading announces level=0,0,0.
  EXPECT_EQ(journal.Take(), (Lines{"coins=500", "linebet=1", "totalbet=0", "level=0,0,1", "progress=0", "autospins=1",
                                   "mini=10", "maxi=20", "mega=1000"}));
  EXPECT_EQ(wallet.FreeSpins(), 3);
  // The social-network counter is cleared even without saveData; nothing else is stored.
  ASSERT_TRUE(Settings::HasKey("zt_slot_fbcoins"));
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Settings::GetInt("zt_slot_fbcoins", -1), 0);
  EXPECT_FALSE(Settings::HasKey("zt_slot_autospins"));
}

// Only two keys are renamed. The default names of those two must stay unused, while the mini
// jackpot keeps its usual key.
TEST_F(WalletTest, SettingsKeysComeFromTheConfiguration) {
  SlotPlayer& wallet = LoadScene("Slot_3X5", {.configure = [](SlotPlayer& w) {
                                   w.saveData = true;
                                   w.saveAutoSpinsKey = "other_autospins";
                                   w.saveFbCoinsKey = "other_fbcoins";
                                 }});
  wallet.SetAutoSpinsCount(7);
  wallet.SetDefaultData();
  EXPECT_TRUE(Settings::HasKey("other_autospins"));
  EXPECT_TRUE(Settings::HasKey("other_fbcoins"));
  EXPECT_FALSE(Settings::HasKey("zt_slot_autospins"));
  EXPECT_FALSE(Settings::HasKey("zt_slot_fbcoins"));
  EXPECT_TRUE(Settings::HasKey("zt_slot_minijackpot"));
}

TEST_F(WalletTest, ASecondWalletInTheSceneRemovesItself) {
  // The second wallet is added while the first is being configured, so the first is already in
  // place. The different coin counts show which one survived: 100, not 900.
  const auto twoWallets = [](SlotPlayer& first) {
    first.defCoinsCount = 100;
    auto& second = GameObject::Create("SlotPlayer2").AddComponent<SlotPlayer>();
    second.defCoinsCount = 900;
  };
  SlotPlayer& wallet = LoadScene("Slot_3X5", {.configure = twoWallets});
  EXPECT_EQ(wallet.Coins(), 100);
  EXPECT_EQ(GameObject::Find("SlotPlayer2"), nullptr);
  EXPECT_EQ(engine_->activeScene().FindObjectsOfType<SlotPlayer>().size(), 1u);
}

// A guest: no game manager, or one whose records belong to nobody (no member signed in, as when
// a machine is opened directly on a fresh device). The machine's own coins are played and the
// records are left alone.
TEST_F(WalletTest, AGuestSaysSoAndStartsFromTheMachinesDefaults) {
  const struct {
    const char* name;
    bool withGameManager;
  } cases[] = {{"no game manager", false}, {"no member signed in", true}};
  for (const auto& guest : cases) {
    SCOPED_TRACE(guest.name);
    LogCapture log;
    SceneSetup setup{.withGameManager = guest.withGameManager,
                     .account = [](GameManager& manager) { manager.m_PlayerInfo.gamepoint = 77; },
                     .configure = Saving()};
    SlotPlayer& wallet = LoadScene("Slot_3X5", setup);
    EXPECT_EQ(wallet.Coins(), 500);
    wallet.AddCoins(5);
    EXPECT_EQ(wallet.Coins(), 505);
    // Exactly one warning: the later AddCoins adds no second one.
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    // Being a guest affects only the account records; values kept in Settings are still stored.
    EXPECT_TRUE(Settings::HasKey("zt_slot_autospins"));
    // The first case has no manager, so there is no record to check. In the second, the 77 must be
    // neither played nor overwritten.
    if (GameManager* manager = GameManager::Get()) {
      EXPECT_EQ(manager->m_PlayerInfo.gamepoint, 77);
    }
    Restart();
  }
}

TEST_F(WalletTest, BoundJackpotsAreEachMachinesOwnAndOnlyThoseInUseAreStored) {
  struct Machine {
    const char* name;
    bool mini, maxi, mega;
    int miniStart, maxiStart, megaStart;
  };
  // Builds the configure step for one machine. The machine is captured by copy, so the step does
  // not depend on the caller's object. BindJackPots ties the stored amounts to the machine: its
  // name is added to the key, as in zt_slot_minijackpot_Jackpots, and the rules say which jackpots
  // are in use.
  const auto bound = [](const Machine& m) {
    return [m](SlotPlayer& wallet) {
      wallet.saveData = true;
      wallet.miniStart = m.miniStart;
      wallet.maxiStart = m.maxiStart;
      wallet.megaStart = m.megaStart;
      Zelto::SlotControllerConfig rules;
      rules.useMiniJacPot = m.mini;
      rules.useMaxiJacPot = m.maxi;
      rules.useMegaJacPot = m.mega;
      wallet.BindJackPots(m.name, rules);
    };
  };
  const Machine plain{"Plain", false, false, false, 10, 20, 1000};
  const Machine jackpots{"Jackpots", true, true, true, 500, 2500, 10000};
  const Machine megaOnly{"MegaOnly", false, false, true, 7, 8, 9};
  const auto amounts = [](const SlotPlayer& w) {
    return Lines{std::to_string(w.MiniJackPot()), std::to_string(w.MaxiJackPot()), std::to_string(w.MegaJackPot())};
  };

  SlotPlayer& first = LoadScene("Plain", {.configure = bound(plain)});
  EXPECT_EQ(amounts(first), (Lines{"10", "20", "1000"}));
  first.AddMegaJackPot(5);
  first.SetDefaultData();
  // Neither the shared key nor the one with the machine's name may exist, even after a change and
  // a reset.
  for (const std::string key : {"zt_slot_minijackpot", "zt_slot_maxijackpot", "zt_slot_megajackpot"}) {
    EXPECT_FALSE(Settings::HasKey(key)) << "a machine without jackpots stores none: " << key;
    EXPECT_FALSE(Settings::HasKey(key + "_Plain")) << key;
  }

  SlotPlayer& second = LoadScene("Jackpots", {.configure = bound(jackpots)});
  EXPECT_EQ(amounts(second), (Lines{"500", "2500", "10000"})) << "its own start values, not the first machine's";
  second.AddMiniJackPot(5);
  EXPECT_EQ(Settings::GetInt("zt_slot_minijackpot_Jackpots"), 505);

  SlotPlayer& third = LoadScene("MegaOnly", {.configure = bound(megaOnly)});
  // A jackpot that is not in use still counts up in memory, from 7 to 8, but is not stored. The
  // mega jackpot goes from 9 to 10 and is.
  third.AddMiniJackPot(1);
  third.AddMegaJackPot(1);
  EXPECT_EQ(amounts(third), (Lines{"8", "8", "10"}));
  EXPECT_EQ(Settings::GetInt("zt_slot_megajackpot_MegaOnly"), 10);
  EXPECT_FALSE(Settings::HasKey("zt_slot_minijackpot_MegaOnly"));

  // Resetting a machine without jackpots must leave the amounts stored for the others alone.
  LoadScene("Plain", {.configure = bound(plain)}).SetDefaultData();
  Quit();
  Restart();
  EXPECT_EQ(amounts(LoadScene("Jackpots", {.configure = bound(jackpots)})), (Lines{"505", "2500", "10000"}));
  // After the restart mini is back at its start value of 7, because its 8 was never stored, while
  // mega returns as 10.
  EXPECT_EQ(amounts(LoadScene("MegaOnly", {.configure = bound(megaOnly)})), (Lines{"7", "8", "10"}));
}

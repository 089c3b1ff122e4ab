/*
 * Opens the slot popups over a built machine scene and checks that they show, answer and close.
 * The fixture registers a scene holding the Slot_3X5 machine and the popup layer, loads it, and
 * takes the popup controller once a few frames have run. The tests open windows through that
 * controller, let the engine advance with Settle, and only then look at visibility, texts or
 * layout. Frames run without a presenter except inside Shot, which also saves the picture to disk.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/popups/PopupLayer.h"
#include "content/popups/PopupTemplates.h"
#include "content/slots/SlotSceneBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/resources/Resources.h"
#include "platform/sdl/SdlPresenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot_ui/lines/LineBehavior.h"
#include "slot_ui/popups/PayLineHelper.h"
#include "slot_ui/popups/PayTableIcon.h"
#include "slot_ui/popups/SlotGuiController.h"
#include "slot_ui/popups/WarningMessController.h"

namespace {

using Zelto::SlotGuiController;

// A slot machine scene with the popup layer over it, drawn off-screen.
struct PopupScene : ::testing::Test {
  Engine engine;
  std::unique_ptr<SdlPresenter> presenter = SdlPresenter::CreateHeadless(1280, 720);
  // Not owned. It stays null until the constructor has loaded the scene and run its first frames.
  SlotGuiController* gui = nullptr;

  PopupScene() {
    Resources::SetRoots({SLOTS_ASSETS_DIR});
    // Loading the scene runs this builder: the machine is built first and the popup layer is added
    // to the same scene after it.
    SceneManager::Register("PopupScene", [](Scene& scene) {
      BuildSlotScene(scene, "Slot_3X5", {});
      AddPopupLayer(scene);
    });
    SceneManager::LoadScene("PopupScene");
    engine.RunFrames(3);
    gui = SlotGuiController::Instance();
  }
  // Call it after opening or closing a window and before checking the result, since the tests
  // expect the new state only once this time has passed.
  void Settle() { engine.Step(0.6); }

  // Draws one frame and writes it, for a person to look at (only then is the screen drawn,
  // which keeps the suite quick).
  void Shot(const std::string& name) {
    // The presenter is attached for one frame only. Detaching it afterwards keeps later frames
    // undrawn and leaves the engine without a pointer to it.
    engine.SetPresenter(presenter.get());
    engine.Frame();
    engine.SetPresenter(nullptr);
    const auto folder = std::filesystem::path(SLOTS_BUILT_ASSETS_DIR).parent_path() / "popup-shots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(presenter->Screenshot((folder / (name + ".png")).string()));
  }

  // Raises the button's event directly, so it proves that the button exists and is interactable,
  // not that a pointer could reach it. A failed ASSERT leaves only this helper, and the calling
  // test goes on.
  static void Click(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    ASSERT_NE(object, nullptr) << name;
    Button* button = object->GetComponent<Button>();
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->IsInteractable()) << name;
    button->onClick.Raise();
  }
};

TEST_F(PopupScene, EveryWindowIsNamedAfterItsTemplateFieldAndOpens) {
  ASSERT_NE(gui, nullptr);
  struct Case {
    // Points at the controller's own field, so the path is read when the case runs.
    const std::string* tmpl;
    const char* name;
  };
  const std::vector<Case> cases = {
      {&gui->MessageWindowPrefab, "MessageWindowPrefab"},
      {&gui->MainMenuWindowPrefab, "MainMenuWindowPrefab"},
      {&gui->SettingsWindowPrefab, "SettingsWindowPrefab"},
      {&gui->LevelXPWindowPrefab, "LevelXPWindowPrefab"},
      {&gui->LevelUpCongratulationPrefab, "LevelUpCongratulationPrefab"},
      {&gui->AboutPrefab, "AboutPrefab"},
      {&gui->BigDealPrefab, "BigDealPrefab"},
      {&gui->BigWinPrefab, "BigWinPrefab"},
      {&gui->DailyRewardPrefab, "DailyRewardPrefab"},
      {&gui->ShopWindowPrefab, "ShopWindowPrefab"},
      {&gui->MiniJackpotPrefab, "MiniJackpotPrefab"},
      {&gui->MaxiJackpotPrefab, "MaxiJackpotPrefab"},
      {&gui->MegaJackpotPrefab, "MegaJackpotPrefab"},
  };
  for (const Case& c : cases) {
    Zelto::PopUpsController* window = gui->ShowPopUp(*c.tmpl);
    ASSERT_NE(window, nullptr) << c.name;
    EXPECT_EQ(window->gameObject().name(), c.name);
    Settle();
    EXPECT_TRUE(window->IsVisible()) << c.name;
    // Windows without this component skip the check of the panel's parts and keep the texts they
    // opened with.
    if (auto* message = window->gameObject().GetComponent<Zelto::WarningMessController>()) {
      for (const char* part : {"caption", "message", "yesButton", "cancelButton", "noButton"}) {
        EXPECT_NE(window->transform().Find(std::string("panel/") + part), nullptr) << c.name << " " << part;
      }
      // Compares the text, not the pointers. Only the plain message window is given Yes and Cancel
      // here; the other windows are passed false for all three answers.
      const bool answers = c.name == std::string("MessageWindowPrefab");
      message->SetMessage("CAPTION", "12345", answers, answers, false);
    }
    Shot(c.name);
    window->CloseWindow();
    Settle();
    // Checked in every round, so a window that fails to close is reported under its own name.
    EXPECT_TRUE(gui->HasNoPopUp()) << c.name;
  }
}

TEST_F(PopupScene, EachJackpotWindowIsClosableByThePlayer) {
  for (Zelto::JackPotType type : {Zelto::JackPotType::Mini, Zelto::JackPotType::Maxi, Zelto::JackPotType::Mega}) {
    gui->ShowMessageJackpot("2500", type);
    Settle();
    EXPECT_FALSE(gui->HasNoPopUp());
    // The button is looked up by name alone, which is why each window must be gone before the next
    // one opens.
    Click("collectButton");
    Settle();
    EXPECT_TRUE(gui->HasNoPopUp()) << static_cast<int>(type);
  }
}

TEST_F(PopupScene, MessageAnswersThroughItsButtons) {
  int yes = 0;
  // The Yes handler captures the local counter by reference. A count of exactly 1 shows that one
  // click ran it once, and the window closed without a separate close call.
  gui->ShowMessageWithYesCloseButton(
      "Level up", "Collect?", [&] { ++yes; }, [] {});
  Settle();
  Shot("MessageYesClose");
  Click("yesButton");
  Settle();
  EXPECT_EQ(yes, 1);
  EXPECT_TRUE(gui->HasNoPopUp());
}

// The answers a message shows stand centred under it, a lone one in the middle of the panel:
// the level-up reward's COLLECT (Yes alone), a refusal's CLOSE (Cancel alone), Yes and No.
TEST_F(PopupScene, ShownAnswersStandCentredUnderTheMessage) {
  struct Case {
    const std::string* tmpl;
    bool yes, cancel, no;
  };
  const std::vector<Case> cases = {
      {&gui->LevelUpCongratulationPrefab, true, false, false},
      {&gui->MessageWindowPrefab, false, true, false},
      {&gui->BigDealPrefab, true, true, false},
      {&gui->MessageWindowPrefab, true, false, true},
  };
  for (const Case& c : cases) {
    // An empty Action stands for an answer that is not offered, a lambda doing nothing for one
    // that is.
    auto action = [](bool given) {
      return given ? Zelto::GuiController::Action([] {}) : Zelto::GuiController::Action();
    };
    Zelto::WarningMessController* message =
        gui->ShowMessageWithYesNoCloseButton(*c.tmpl, "500", "4", action(c.yes), action(c.cancel), action(c.no));
    ASSERT_NE(message, nullptr);
    Settle();
    // Start values beyond any screen position, so the first shown button replaces both. Buttons
    // spanning 400 to 500 and 600 to 700 give left 400 and right 700, a middle of 550.
    float left = 1e9f, right = -1e9f;
    for (const Ref<Button>* button : {&message->yesButton, &message->cancelButton, &message->noButton}) {
      if (!(*button)->gameObject().activeSelf()) continue;
      const Rect r = (*button)->gameObject().GetComponent<RectTransform>()->screenRect();
      left = std::min(left, r.x);
      right = std::max(right, r.x + r.width);
    }
    const Rect panel = message->transform().Find("panel")->gameObject().GetComponent<RectTransform>()->screenRect();
    EXPECT_NEAR((left + right) / 2.0f, panel.x + panel.width / 2.0f, 1.0f) << *c.tmpl;
    // Compares the field's address, so this picks the first case whatever path the field holds.
    if (c.tmpl == &gui->LevelUpCongratulationPrefab) Shot("LevelUpCollect");
    message->CloseWindow();
    Settle();
  }
}

TEST_F(PopupScene, PayTableShowsTheMachinesPaysAndLines) {
  Zelto::PopUpsController* window = gui->ShowPopUp(PopupPaths::kPayTable);
  ASSERT_NE(window, nullptr);
  Settle();
  Shot("PayTable-pays");
  // Slot_3X5 pays nine symbols three to five times, and scatters.
  const auto icons = window->gameObject().GetComponentsInChildren<Zelto::PayTableIcon>(true);
  // Nine symbols and the scatter make ten icons. The ASSERT also guards the index below.
  ASSERT_EQ(icons.size(), 10u);
  EXPECT_EQ(icons[0]->iconText->text, "x3  11\nx4  33\nx5  111");
  Click("nextTabButton");
  engine.RunFrames(2);
  Shot("PayTable-pays-2");
  Click("nextTabButton");
  engine.RunFrames(2);
  Shot("PayTable-lines");
  const auto pictures = window->gameObject().GetComponentsInChildren<Zelto::PayLineHelper>(true);
  // The expected count comes from the line objects in the scene, not a fixed number. The check
  // after it rules out a match of zero with zero.
  EXPECT_EQ(pictures.size(), SceneManager::GetActiveScene().FindObjectsOfType<Zelto::LineBehavior>().size());
  EXPECT_FALSE(pictures.empty());
}

TEST_F(PopupScene, LevelAndSettingsWindows) {
  gui->ShowLevelXP(7.5f);
  Settle();
  // 7.5 is shown with two digits before the point and one after it.
  EXPECT_EQ(GameObject::Find("XPValue")->GetComponent<Text>()->text, "07.5");
  // The level window is not closed first, so the settings open on top of a popup that is still up.
  gui->ShowSettings();
  Settle();
  Shot("LevelAndSettings");
}

}  // namespace

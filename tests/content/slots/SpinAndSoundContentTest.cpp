/*
 * Checks the sound object and the spin button of a fully built slot scene. The fixture clears
 * saved settings and input, fixes the screen size and loads the scene; each test then looks
 * objects up by name in it. Presses go through UiAutomation, and engine time has to advance
 * between press and release for a hold to be recognised. Sounds are checked by comparing clips
 * with those of SoundKit.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/art/sound/SoundKit.h"
#include "content/slots/SlotScenes.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/resources/Resources.h"
#include "platform/settings/Settings.h"
#include "platform/ui/UiAutomation.h"
#include "slot_ui/sound/SlotSoundController.h"
#include "slot_ui/spin/StartButtonBehavior.h"

namespace {

using Zelto::SlotSoundController;
using Zelto::SpinTypes;
using Zelto::StartButtonBehavior;

struct SpinAndSoundContentTest : ::testing::Test {
  Engine engine;
  Scene* scene = nullptr;

  // Settings and input are static state, so they are wiped before the load; otherwise values left
  // by an earlier test could shape the scene. The screen size is also set first, as the position
  // checks are in its pixels.
  SpinAndSoundContentTest() {
    Resources::SetRoots({SLOTS_ASSETS_DIR});
    Settings::DeleteAll();
    Input::Reset();
    Screen::SetSize(1920, 1080);
    RegisterSlotScenes();
    // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
    // used in a constructor.
    EXPECT_TRUE(SceneManager::LoadScene("Slot_3X5"));
    engine.RunFrames(3);
    scene = &SceneManager::GetActiveScene();
  }
  ~SpinAndSoundContentTest() override {
    Input::Reset();
    Settings::DeleteAll();
  }

  // Matches by object name and clip name; a source without a clip is skipped before its name is
  // read.
  int OneShotsPlaying(const std::string& clip) const {
    int count = 0;
    for (AudioSource* source : scene->Find("SlotSounds")->GetComponentsInChildren<AudioSource>()) {
      if (source->gameObject().name() == "oneShot" && source->clip && source->clip->name() == clip) ++count;
    }
    return count;
  }
};

TEST_F(SpinAndSoundContentTest, TheSlotSoundsPlayTheKitsClipsWithMusicRunning) {
  SlotSoundController* sounds = SlotSoundController::Instance();
  ASSERT_NE(sounds, nullptr);
  EXPECT_EQ(&sounds->gameObject(), scene->Find("SlotSounds"));
  // Pointers to the controller's fields let one loop check them all without copying the clip
  // handles.
  const std::pair<const AudioClipPtr*, GameSound> clips[] = {
      {&sounds->music, GameSound::MusicLoop},       {&sounds->buttonClick, GameSound::Click},
      {&sounds->openWindow, GameSound::WindowOpen}, {&sounds->closeWindow, GameSound::WindowClose},
      {&sounds->slotRotation, GameSound::ReelLoop}, {&sounds->reelStop, GameSound::ReelStop},
      {&sounds->winCoins, GameSound::CoinWin},      {&sounds->winFreeSpin, GameSound::FreeSpinWin},
      {&sounds->slotLoose, GameSound::LostSpin},    {&sounds->bonusGame, GameSound::Bonus},
  };
  // This compares handles, so the controller must hold the very clip the kit shares, not another
  // one with equal samples.
  for (const auto& [clip, sound] : clips) EXPECT_EQ(*clip, SoundKit::Get(sound)) << SoundKit::Name(sound);
  ASSERT_TRUE(sounds->musicSource);
  EXPECT_TRUE(sounds->musicSource->isPlaying());
  // The fallback of -1 tells a missing entry from a stored 0. The fixture deleted all settings, so
  // the 1 was written after that.
  EXPECT_EQ(Settings::GetInt("zt_soundon", -1), 1);
}

TEST_F(SpinAndSoundContentTest, TheSpinButtonSitsBottomRightAndHoldsIntoAutoWithAClick) {
  GameObject* object = scene->Find("spinButton");
  ASSERT_NE(object, nullptr);
  StartButtonBehavior* spin = object->GetComponent<StartButtonBehavior>();
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(UiAutomation::DisplayedText(*scene->Find("autoText")), "Hold to AutoSpin");
  const auto centre = UiAutomation::ScreenPointOf(*object);
  ASSERT_TRUE(centre.has_value());
  // Beyond 1440 of 1920 pixels across and 810 of 1080 down, which is the last quarter in both
  // directions.
  EXPECT_GT(centre->x, 1920.0f * 0.75f);
  EXPECT_GT(centre->y, 1080.0f * 0.75f);
  EXPECT_EQ(UiAutomation::CheckReachable(*object), std::nullopt);

  int clicks = 0;
  spin->ClickDelegate = [&clicks] { ++clicks; };
  // An empty result means the press went through; otherwise the optional holds a value that the
  // failure prints.
  ASSERT_EQ(UiAutomation::Press(*object), std::nullopt);
  // Keeps the button down for 2.5 seconds, long enough for the label to change before the finger
  // lifts.
  engine.Step(2.5);
  EXPECT_EQ(UiAutomation::DisplayedText(*scene->Find("autoText")), "AUTO");
  ASSERT_EQ(UiAutomation::Release(*object), std::nullopt);
  engine.Frame();
  EXPECT_EQ(spin->SpinType(), SpinTypes::Auto);
  // The whole hold, from press to release, counts as a single click, and the next check expects a
  // single click sound for it.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(OneShotsPlaying(std::string(SoundKit::Name(GameSound::Click))), 1) << "the button clicks audibly";
}

}  // namespace

/*
 * Exercises the slot game's sound controller, and the component that gives a button its click
 * sound, against a silent mixer in stepped game time. The fixture puts one controller on one
 * object, fills its clip fields and runs a frame, so the service is up before a test body starts.
 * A test then calls a play method, steps the engine past the clip's length and checks the audio
 * sources under that object together with the completion callback. The click tests add a button to
 * the same scene; its clicks are heard as one-shot sources under the controller's object, not
 * under the button.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/Button.h"
#include "slot_ui/sound/ButtonClickSound.h"
#include "slot_ui/sound/SlotSoundController.h"
#include "slot_ui/sound/SoundRig.h"

namespace {

using Zelto::ButtonClickSound;
using Zelto::SlotSoundController;
using Zelto::SoundMaster;

struct SlotSoundTest : SoundRig {
  // Declaration order matters: the SoundRig base has already made the engine and the mixer, and
  // object must exist before the controller is added to it.
  GameObject& object = GameObject::Create("SlotSounds");
  SlotSoundController& sounds = object.AddComponent<SlotSoundController>();

  SlotSoundTest() {
    sounds.music = Clip("music", 4.0);
    sounds.slotRotation = Clip("rotation", 0.5);
    sounds.reelStop = Clip("reelStop", 0.25);
    sounds.winCoins = Clip("winCoins", 0.5);
    sounds.winFreeSpin = Clip("winFreeSpin", 0.5);
    sounds.slotLoose = Clip("slotLoose", 0.5);
    sounds.bonusGame = Clip("bonusGame", 0.5);
    sounds.buttonClick = Clip("click", 0.125);
    // The clips are set before this first frame because the service starts its music in it.
    engine.Frame();
  }
  AudioSource& Loop() { return *sounds.aSloop; }
};

TEST_F(SlotSoundTest, IsBothServicesAndHasItsOwnLoopSource) {
  EXPECT_EQ(SlotSoundController::Instance(), &sounds);
  EXPECT_EQ(SoundMaster::Instance(), &sounds);
  ASSERT_EQ(Child(object, "loop"), &Loop());
  EXPECT_TRUE(Loop().loop);
  EXPECT_FALSE(Loop().isPlaying());
}

TEST_F(SlotSoundTest, TheReelLoopRunsUntilStoppedThenReports) {
  int done = 0;
  sounds.SoundPlayRotation(0.0f, [&done] { ++done; });
  EXPECT_EQ(Loop().clip, sounds.slotRotation);
  // Three seconds are six lengths of the 0.5 s rotation clip, so a source that did not loop would
  // be silent by now.
  engine.Step(3.0);
  EXPECT_TRUE(Loop().isPlaying()) << "loops past its length";
  EXPECT_EQ(done, 0);
  sounds.StopLoopClip();
  engine.Frame();
  EXPECT_EQ(done, 1);
}

TEST_F(SlotSoundTest, StopAllClipStopsTheReelLoopToo) {
  sounds.SoundPlayRotation(0.0f);
  // The false spares only the music; the reel loop stops anyway, and at once, with no frame in
  // between.
  sounds.StopAllClip(false);
  EXPECT_FALSE(Loop().isPlaying());
}

// Each one-shot operation with the clip it must sound.
struct OneShotCase {
  const char* clip;
  std::function<void(SlotSoundController&, std::function<void()>)> play;
};

TEST_F(SlotSoundTest, EachSlotSoundPlaysItsOwnClipOnce) {
  const OneShotCase cases[] = {
      {"winCoins", [](SlotSoundController& s, auto cb) { s.SoundPlayWinCoins(0.0f, cb); }},
      {"winFreeSpin", [](SlotSoundController& s, auto cb) { s.SoundPlayWinFreeSpin(0.0f, cb); }},
      {"slotLoose", [](SlotSoundController& s, auto cb) { s.SoundPlaySlotLoose(0.0f, cb); }},
      {"bonusGame", [](SlotSoundController& s, auto cb) { s.SoundPlayBonusGame(0.0f, cb); }},
      {"click", [](SlotSoundController& s, auto cb) { s.SoundPlayClick(0.0f, cb); }},
  };
  // The cases share one controller, so a count of exactly one source holds only if the case before
  // has cleaned up after itself.
  for (const OneShotCase& c : cases) {
    int done = 0;
    c.play(sounds, [&done] { ++done; });
    ASSERT_EQ(OneShots(object).size(), 1u) << c.clip;
    EXPECT_EQ(OneShots(object)[0]->clip->name(), c.clip);
    // Outlasts the longest clip here (0.5 s) by two frames, which leaves time for the callback and
    // the removal of the source.
    engine.Step(0.75);
    EXPECT_EQ(done, 1) << c.clip;
    EXPECT_TRUE(OneShots(object).empty()) << c.clip;
  }
}

TEST_F(SlotSoundTest, SoundOffStartsNoLoopAndFiresNoCallback) {
  sounds.SetSound(false);
  int done = 0;
  sounds.SoundPlayRotation(0.0f, [&done] { ++done; });
  sounds.PlayLoopClip(0.0f, sounds.reelStop, [&done] { ++done; });
  engine.Step(1.0);
  EXPECT_FALSE(Loop().isPlaying());
  EXPECT_EQ(done, 0);
}

TEST_F(SlotSoundTest, ALoopWithoutAClipReportsOnceTheSourceIsSilent) {
  int done = 0;
  // The delay takes two frames of the four stepped below. With no clip the source stays silent, so
  // the wait for its end is over at once and the callback still comes.
  sounds.PlayLoopClip(0.25f, nullptr, [&done] { ++done; });
  engine.Step(0.5);
  EXPECT_EQ(done, 1);
}

TEST_F(SlotSoundTest, TheLoopSourceTakesTheStoredVolume) {
  sounds.SetVolume(0.5f);
  EXPECT_FLOAT_EQ(Loop().volume(), 0.5f);
  // Written past the controller, so the 0.25 heard below can only come from the settings and not
  // from the SetVolume call above.
  Settings::SetFloat("zt_volume", 0.25f);
  GameObject& next = GameObject::Create("NextScene");
  // The old controller must go before the new one is added, since a second controller removes
  // itself while a first one lives. After this line object, sounds and Loop() must not be used.
  DestroyImmediate(object);
  SlotSoundController& fresh = next.AddComponent<SlotSoundController>();
  engine.Frame();
  EXPECT_FLOAT_EQ(fresh.aSloop->volume(), 0.25f);
}

TEST_F(SlotSoundTest, ASecondSlotSoundControllerRemovesItself) {
  GameObject& second = GameObject::Create("SlotSounds2");
  second.AddComponent<SlotSoundController>();
  engine.Frame();
  EXPECT_EQ(SlotSoundController::Instance(), &sounds);
  EXPECT_EQ(engine.Find("SlotSounds2"), nullptr);
}

// These members are built after the base fixture has run its frame, so the click component has not
// started yet. That is why a test can still set clickSound and then runs a frame of its own before
// clicking.
struct ClickSoundTest : SlotSoundTest {
  GameObject& buttonObject = GameObject::Create("button");
  Button& button = buttonObject.AddComponent<Button>();
  ButtonClickSound& click = buttonObject.AddComponent<ButtonClickSound>();
};

TEST_F(ClickSoundTest, AClickPlaysTheButtonsOwnClipOnce) {
  click.clickSound = Clip("own", 0.25);
  engine.Frame();
  button.onClick.Raise();
  ASSERT_EQ(OneShots(object).size(), 1u) << "registered once";
  EXPECT_EQ(OneShots(object)[0]->clip->name(), "own");
}

TEST_F(ClickSoundTest, WithoutItsOwnClipTheServicesClickPlays) {
  engine.Frame();
  button.onClick.Raise();
  ASSERT_EQ(OneShots(object).size(), 1u);
  EXPECT_EQ(OneShots(object)[0]->clip->name(), "click");
}

TEST_F(ClickSoundTest, ARemovedClickSoundNoLongerListens) {
  engine.Frame();
  // Destroys the component only. The button lives on and still raises onClick, so a listener left
  // behind would show up as a source.
  DestroyImmediate(click);
  button.onClick.Raise();
  EXPECT_TRUE(OneShots(object).empty());
}

}  // namespace

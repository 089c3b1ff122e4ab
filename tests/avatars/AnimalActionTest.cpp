/*
 * Exercises the timed actions of the animal avatars by placing one, triggering an action and
 * stepping the engine to moments just before and after a change is due. Attacks, reactions and
 * dashes share a movement lock, seen as m_IsStunned, and much of the checking concerns how
 * overlapping actions end or stop each other's locks. Further tests cover the try-out keys, the
 * automatic jumps of TRaxBabe and the instance slot of each animal kind. Tests that loop over
 * cases destroy the animal after each one, so that state does not carry over.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "AvatarFixture.h"

namespace avatar_test {
namespace {

using AnimalActionTest = AvatarFixture;

// One series of combo presses and the state expected after it. Waits are relative: {0, 0.4, 0.5}
// presses at 0, 0.4 and 0.9 seconds.
struct ComboCase {
  const char* name;
  std::vector<double> pressesAfter;  // seconds after the previous press, the first press at 0
  int attackIndex;                   // right after the last press
  int attack;                        // the "Attack" parameter then
  std::vector<std::string> logs;
};

// After Attack1 the window opens at about 0.2 s and the lock ends at 0.6 s. A press at 0.1 s is
// therefore ignored, one at 0.4 s moves on to Attack2, and one at 0.7 s starts the chain again.
// The logs tell an ignored press from a repeated Attack1, which leave the same index.
TEST_F(AnimalActionTest, TheComboGoesOnOnlyWhileItsWindowIsOpenAndItsLockRuns) {
  const ComboCase cases[] = {
      {"0.1 s after Attack1: the window is closed", {0, 0.1}, 1, 1, {"Attack1"}},
      {"0.4 s after Attack1: Attack2", {0, 0.4}, 2, 2, {"Attack1", "Attack2"}},
      {"0.7 s after Attack1: the lock has ended, a new Attack1", {0, 0.7}, 1, 1, {"Attack1", "Attack1"}},
      {"0.5 s after Attack2: Attack3", {0, 0.4, 0.5}, 3, 3, {"Attack1", "Attack2", "Attack3"}},
      {"0.2 s after Attack2: its window is closed", {0, 0.4, 0.2}, 2, 2, {"Attack1", "Attack2"}},
      {"after Attack3 only a new chain", {0, 0.4, 0.5, 0.3}, 3, 3, {"Attack1", "Attack2", "Attack3"}},
      {"1 s after Attack3", {0, 0.4, 0.5, 1.0}, 1, 1, {"Attack1", "Attack2", "Attack3", "Attack1"}},
  };
  for (const ComboCase& c : cases) {
    // The log list belongs to the fixture and would otherwise still hold the lines of the case
    // before.
    logs.clear();
    Cat& cat = Place();
    engine.Frame();
    for (double wait : c.pressesAfter) {
      engine.Step(wait);
      cat.ComboAttack();
    }
    EXPECT_EQ(cat.m_AttackIndex, c.attackIndex) << c.name;
    EXPECT_EQ(AnimatorOf(cat).GetInteger("Attack"), c.attack) << c.name;
    // Holds for every case: an accepted press closes the window, and an ignored one found it
    // closed already.
    EXPECT_FALSE(cat.m_CanComboAttack) << c.name;
    EXPECT_TRUE(cat.m_IsStunned) << c.name;
    EXPECT_EQ(logs, c.logs) << c.name;
    Destroy(cat.gameObject());
    engine.Frame();
  }
}

TEST_F(AnimalActionTest, TheComboWindowOpensAndClosesOnTime) {
  Cat& cat = Place();
  engine.Frame();
  cat.ComboAttack();
  // The steps add up to 0.18, 0.22 and 0.62 s, on either side of the window's opening and just
  // past the end of the lock.
  engine.Step(0.18);
  EXPECT_FALSE(cat.m_CanComboAttack);
  engine.Step(0.04);
  EXPECT_TRUE(cat.m_CanComboAttack);
  EXPECT_EQ(AnimatorOf(cat).GetInteger("Attack"), 0);  // the window shows as the end of the step
  engine.Step(0.4);                                    // the lock ends at 0.6
  EXPECT_FALSE(cat.m_CanComboAttack);
  EXPECT_EQ(cat.m_AttackIndex, 0);
  EXPECT_FALSE(cat.m_IsStunned);
}

// One action with the length of its lock and the animator values expected while the lock lasts.
struct LockCase {
  const char* name;
  std::function<void(AnimalController&)> act;
  double lock;          // seconds the movement stays locked
  int attackIndex;      // while locked
  int attack;           // "Attack" while locked
  const char* trigger;  // set by the act, or null
};

TEST_F(AnimalActionTest, EachActionLocksMovementForItsOwnTime) {
  const LockCase cases[] = {
      {"ButtonAttack4", [](AnimalController& a) { a.ButtonAttack4(); }, 0.65, 0, 4, nullptr},
      {"ButtonAttack5", [](AnimalController& a) { a.ButtonAttack5(); }, 1.0, 0, 5, nullptr},
      {"ButtonAttack6", [](AnimalController& a) { a.ButtonAttack6(); }, 0.8, 0, 6, nullptr},
      {"ButtonAttack7", [](AnimalController& a) { a.ButtonAttack7(); }, 1.1, 0, 7, nullptr},
      {"RangedAttack", [](AnimalController& a) { a.RangedAttack(); }, 1.2, 4, 0, "RangeAttack1Trigger"},
      {"MoveAttack", [](AnimalController& a) { a.MoveAttack(); }, 0.9, 5, 0, "MoveAttack1Trigger"},
      {"SpecialAttack", [](AnimalController& a) { a.SpecialAttack(); }, 1.7, 6, 0, "SpecialAttack1Trigger"},
      {"Attack3", [](AnimalController& a) { a.StartRoutine(a.Attack3()); }, 0.8, 3, 3, nullptr},
      {"hit reaction", [](AnimalController& a) { a.ButtonHitReact(); }, 2.8, 0, 0, "LightHitTrigger"},
      {"revival", [](AnimalController& a) { a.ButtonRevive(); }, 1.1, 0, 0, "ReviveTrigger"},
      {"dash", [](AnimalController& a) { a.StartDash(3); }, 0.7, 0, 0, nullptr},
  };
  for (const LockCase& c : cases) {
    Cat& cat = Place();
    Animator& animator = AnimatorOf(cat);
    // The key stays down until the end of the case, so movement that stops has been stopped by the
    // lock and not by a release.
    Hold(KeyCode::RightArrow, 0.5);
    ASSERT_GT(BodyOf(cat).velocity.x, 1) << c.name;
    c.act(cat);
    if (c.trigger != nullptr) {
      EXPECT_TRUE(animator.ConsumeTrigger(c.trigger)) << c.name;
    }
    EXPECT_TRUE(cat.m_IsStunned) << c.name;
    EXPECT_TRUE(animator.applyRootMotion) << c.name;
    EXPECT_FALSE(animator.GetBool("Moving")) << c.name;
    // Checks fall 0.05 s either side of the end: a lock of 0.65 s is seen closed at 0.60 and open
    // at 0.70.
    engine.Step(c.lock - 0.05);
    // Locked: the held key neither moves nor turns it.
    EXPECT_TRUE(cat.m_IsStunned) << c.name;
    EXPECT_EQ(cat.m_Movement, Vector3(0)) << c.name;
    EXPECT_EQ(BodyOf(cat).velocity.x, 0) << c.name;
    EXPECT_EQ(cat.m_AttackIndex, c.attackIndex) << c.name;
    EXPECT_EQ(animator.GetInteger("Attack"), c.attack) << c.name;
    engine.Step(0.1);
    EXPECT_FALSE(cat.m_IsStunned) << c.name;
    EXPECT_FALSE(animator.applyRootMotion) << c.name;
    EXPECT_EQ(cat.m_AttackIndex, 0) << c.name;
    EXPECT_EQ(animator.GetInteger("Attack"), 0) << c.name;
    // The held key needs one more frame after the unlock before it shows in the body's velocity.
    engine.Frame();
    EXPECT_NEAR(BodyOf(cat).velocity.x, 8, 1e-4f) << c.name;  // free again, it walks on
    InputSimulator::ReleaseKey(KeyCode::RightArrow);
    Destroy(cat.gameObject());
    engine.Step(0.5);
  }
}

// Locks are not counted: whichever ends first frees the animal. Attack7 starts at 0 and Attack4 at
// 0.2, so the animal is free by 0.9. Attack5, started then, would last until 1.9, but the end of
// Attack7's lock at 1.1 releases it, as seen at 1.15.
TEST_F(AnimalActionTest, AShortLockEndsALongerOneThatOverlapsIt) {
  Cat& cat = Place();
  engine.Frame();
  cat.ButtonAttack7();  // 1.1 s
  engine.Step(0.2);
  cat.ButtonAttack4();  // 0.65 s: ends at 0.85
  engine.Step(0.7);
  EXPECT_FALSE(cat.m_IsStunned);
  EXPECT_EQ(AnimatorOf(cat).GetInteger("Attack"), 0);
  cat.ButtonAttack5();  // the first lock's end, at 1.1, frees this one too
  engine.Step(0.25);
  EXPECT_FALSE(cat.m_IsStunned);
}

TEST_F(AnimalActionTest, TheDashShowsItsDirectionForATenthOfASecond) {
  Cat& cat = Place();
  engine.Frame();
  cat.StartDash(2);
  EXPECT_TRUE(cat.m_IsDashing);
  EXPECT_EQ(AnimatorOf(cat).GetInteger("Dash"), 2);
  // Just past the tenth of a second the direction is cleared, while the dash's 0.7 s movement lock
  // still runs.
  engine.Step(0.12);
  EXPECT_FALSE(cat.m_IsDashing);
  EXPECT_EQ(AnimatorOf(cat).GetInteger("Dash"), 0);
  EXPECT_TRUE(cat.m_IsStunned);
}

TEST_F(AnimalActionTest, RevivalClearsDeathOneFrameLaterUnlessASpecialAttackStopsIt) {
  Cat& cat = Place();
  engine.Frame();
  cat.ButtonDeath();
  EXPECT_TRUE(cat.m_Dead);
  EXPECT_TRUE(AnimatorOf(cat).ConsumeTrigger("DeathTrigger"));
  // The revival is a routine: the death flag survives the call itself and falls in the next frame.
  cat.ButtonRevive();
  EXPECT_TRUE(cat.m_Dead);
  engine.Frame();
  EXPECT_FALSE(cat.m_Dead);

  cat.ButtonDeath();
  cat.ButtonRevive();
  // Stops the revival before the frame that would clear the flag, so the animal stays dead.
  cat.SpecialAttack();  // in the revival's first frame
  // Long enough for the special attack's lock of 1.7 s to run out.
  engine.Step(2.0);
  EXPECT_TRUE(cat.m_Dead);
  EXPECT_FALSE(cat.m_IsStunned);  // the special attack's own lock has ended
}

TEST_F(AnimalActionTest, AComboStepStopsTheRunningJumpAndLocks) {
  Cat& cat = Place();
  engine.Frame();
  // Starts an attack and a revival, each with a lock of 1.1 s, and then sets the death flag again.
  // No jump is involved. Had the revival gone on, it would have cleared the flag in the next
  // frame; the flag still being set at 0.7 s shows that the combo step stopped it.
  cat.ButtonAttack7();
  cat.ButtonRevive();
  cat.ButtonDeath();
  cat.ComboAttack();  // stops the attack's lock and the revival
  engine.Step(0.7);
  EXPECT_TRUE(cat.m_Dead);
  EXPECT_FALSE(cat.m_IsStunned);  // only Attack1's 0.6 s lock was left
}

// One key with the attack number, death flag and trigger expected after its release; a null
// trigger is not checked.
struct KeyCase {
  KeyCode key;
  int attack;
  bool dead;
  const char* trigger;
};

TEST_F(AnimalActionTest, TheTryOutKeysActOnRelease) {
  const KeyCase cases[] = {
      {KeyCode::Z, 4, false, nullptr}, {KeyCode::X, 5, false, nullptr},       {KeyCode::C, 6, false, nullptr},
      {KeyCode::V, 7, false, nullptr}, {KeyCode::O, 0, true, "DeathTrigger"}, {KeyCode::I, 0, false, "LightHitTrigger"},
  };
  for (const KeyCase& c : cases) {
    Cat& cat = Place();
    engine.Frame();
    // Press and release fall in separate frames, so the first check sees the key held down and the
    // second sees it let go.
    InputSimulator::PressKey(c.key);
    engine.Frame();
    EXPECT_FALSE(cat.m_IsStunned || cat.m_Dead) << KeyCodeName(c.key) << ": acts only on release";
    InputSimulator::ReleaseKey(c.key);
    engine.Frame();
    EXPECT_EQ(AnimatorOf(cat).GetInteger("Attack"), c.attack) << KeyCodeName(c.key);
    EXPECT_EQ(cat.m_Dead, c.dead) << KeyCodeName(c.key);
    if (c.trigger != nullptr) {
      EXPECT_TRUE(AnimatorOf(cat).ConsumeTrigger(c.trigger)) << KeyCodeName(c.key);
    }
    Destroy(cat.gameObject());
    engine.Step(0.1);
  }
  // The reviving key is tested apart from the table because it needs an animal that is already
  // dead.
  Cat& cat = Place();
  cat.ButtonDeath();
  engine.Frame();
  Tap(KeyCode::P);
  // The extra frame lets the revival routine reach the point where it clears the flag.
  engine.Frame();
  EXPECT_FALSE(cat.m_Dead);
  EXPECT_TRUE(AnimatorOf(cat).ConsumeTrigger("ReviveTrigger"));
}

TEST_F(AnimalActionTest, TheBabeJumpsByItselfTwiceTwoSecondsApart) {
  TRaxBabe& babe = Place<TRaxBabe>("TRaxBabe");
  engine.Frame();
  // The handle is kept so that the test can see when the routine itself ends, not only its jumps.
  const RoutineHandle action = babe.StartRoutine(babe.AutoAction());
  Animator& animator = AnimatorOf(babe);
  // The checks fall at 1.9, 2.1, 3.8, 4.0 and 6.0 s. The jumps show up at the second and fourth;
  // the routine is still running after the second jump and has ended by the last check, without a
  // third.
  engine.Step(1.9);
  EXPECT_FALSE(animator.IsTriggerSet("JumpTrigger"));
  engine.Step(0.2);
  EXPECT_TRUE(animator.ConsumeTrigger("JumpTrigger"));
  engine.Step(1.7);
  EXPECT_FALSE(animator.IsTriggerSet("JumpTrigger"));
  engine.Step(0.2);
  EXPECT_TRUE(animator.ConsumeTrigger("JumpTrigger"));
  EXPECT_TRUE(engine.routines().IsRunning(action));
  engine.Step(2.0);
  EXPECT_FALSE(engine.routines().IsRunning(action));
  EXPECT_FALSE(animator.IsTriggerSet("JumpTrigger"));
}

TEST_F(AnimalActionTest, TheBabeSkipsAnAutomaticJumpWhileInTheAir) {
  TRaxBabe& babe = Place<TRaxBabe>("TRaxBabe");
  engine.Frame();
  babe.StartRoutine(babe.AutoAction());
  engine.Step(1.9);
  babe.ButtonJump();  // still in the air when the automatic jump is due
  // The manual jump sets the same trigger, so it is cleared here; if it is set at 2.1 s, only the
  // automatic jump can have done it.
  AnimatorOf(babe).ResetTrigger("JumpTrigger");
  engine.Step(0.2);
  EXPECT_FALSE(AnimatorOf(babe).IsTriggerSet("JumpTrigger"));
}

// Lets one table cover all animal kinds: get reads the kind's instance slot and make places a new
// animal of it.
struct InstanceCase {
  const char* name;
  std::function<AnimalController*()> get;
  std::function<AnimalController&()> make;
};

struct AnimalInstanceTest : AvatarFixture {
  template <class Animal>
  InstanceCase Case(const char* name) {
    // Both functions give back the common base type, since the kinds otherwise share no type that
    // a table could hold.
    return {name, [] { return static_cast<AnimalController*>(Animal::Get()); },
            [this, name]() -> AnimalController& { return Place<Animal>(name); }};
  }
};

// Each animal keeps the most recent of its own kind, apart from every other kind.
TEST_F(AnimalInstanceTest, EveryAnimalHasItsOwnMostRecentInstance) {
  const InstanceCase cases[] = {
      Case<Cat>("Cat"),         Case<Crocodile>("Crocodile"),
      Case<Dog>("Dog"),         Case<Elephant>("Elephant"),
      Case<Giraffe>("Giraffe"), Case<Hippo>("Hippo"),
      Case<Lion>("Lion"),       Case<Owl>("Owl"),
      Case<Rat>("Rat"),         Case<Triceratops>("Triceratops"),
      Case<Turtle>("Turtle"),   Case<Velociraptor>("Velociraptor"),
      Case<Mosa>("Mosa"),       Case<Pterodactyl>("Pterodactyl"),
      Case<TRax>("TRax"),       Case<TRaxBabe>("TRaxBabe"),
  };
  for (const InstanceCase& c : cases) EXPECT_EQ(c.get(), nullptr) << c.name;
  std::vector<AnimalController*> firsts;
  // All kinds are placed before any slot is checked, so two kinds sharing a slot would show up as
  // a wrong pointer.
  for (const InstanceCase& c : cases) firsts.push_back(&c.make());
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].get(), firsts[i]) << cases[i].name;
  // A second Cat takes over the Cat slot, and the Crocodile slot next to it must not change.
  AnimalController& newer = cases[0].make();
  EXPECT_EQ(cases[0].get(), &newer);
  EXPECT_EQ(cases[1].get(), firsts[1]);
  Destroy(newer.gameObject());
  engine.Frame();
  EXPECT_EQ(cases[0].get(), nullptr);  // the older one does not take the slot back
  // Destroyed at once, so the slots can be checked without running a frame. The first Cat is among
  // them, although its slot is already empty.
  for (AnimalController* animal : firsts) DestroyImmediate(animal->gameObject());
  for (const InstanceCase& c : cases) EXPECT_EQ(c.get(), nullptr) << c.name;
}

}  // namespace
}  // namespace avatar_test

/*
 * Checks that an Animator stores typed parameters by name and answers wrong use with a warning
 * instead of a change. The fixture declares one parameter of each kind used here and collects the
 * warnings logged while a test runs, so a test can check both the values and what was reported.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

namespace {

// Member order matters: the engine is built before the object and its Animator, and is torn down
// after the other members.
struct AnimatorTest : ::testing::Test {
  AnimatorTest() {
    logId = Debug::AddLogCallback([this](const std::string& message, const std::string&, LogType type) {
      if (type == LogType::Warning) warnings.push_back(message);
    });
    animator.AddParameter("Jumping", AnimatorParameterType::Int);
    animator.AddParameter("Moving", AnimatorParameterType::Bool);
    animator.AddParameter("Input X", AnimatorParameterType::Float);
    animator.AddParameter("JumpTrigger", AnimatorParameterType::Trigger);
  }
  // The callback captures this fixture, so it has to go before the warnings vector it writes to is
  // destroyed.
  ~AnimatorTest() override { Debug::RemoveLogCallback(logId); }

  Engine engine;
  Animator& animator = GameObject::Create("Cat").AddComponent<Animator>();
  std::vector<std::string> warnings;
  int logId = 0;
};

TEST_F(AnimatorTest, ParametersHoldWhatIsWrittenIncludingNonFiniteFloats) {
  animator.SetInteger("Jumping", 2);
  animator.SetBool("Moving", true);
  animator.SetFloat("Input X", -0.5f);
  EXPECT_EQ(animator.GetInteger("Jumping"), 2);
  EXPECT_TRUE(animator.GetBool("Moving"));
  EXPECT_EQ(animator.GetFloat("Input X"), -0.5f);
  animator.SetFloat("Input X", std::numeric_limits<float>::infinity());
  EXPECT_EQ(animator.GetFloat("Input X"), std::numeric_limits<float>::infinity());
  animator.SetFloat("Input X", std::numeric_limits<float>::quiet_NaN());
  // NaN never equals itself, so an equality check could not pass here.
  EXPECT_TRUE(std::isnan(animator.GetFloat("Input X")));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(AnimatorTest, ATriggerIsTakenOncePerSetting) {
  EXPECT_FALSE(animator.ConsumeTrigger("JumpTrigger"));
  animator.SetTrigger("JumpTrigger");
  animator.SetTrigger("JumpTrigger");  // set twice before anyone looks: still one
  EXPECT_TRUE(animator.IsTriggerSet("JumpTrigger"));
  EXPECT_TRUE(animator.ConsumeTrigger("JumpTrigger"));
  EXPECT_FALSE(animator.ConsumeTrigger("JumpTrigger"));
  animator.SetTrigger("JumpTrigger");
  animator.ResetTrigger("JumpTrigger");
  EXPECT_FALSE(animator.IsTriggerSet("JumpTrigger"));
}

TEST_F(AnimatorTest, UnknownNamesAndWrongKindsChangeNothingAndWarnOncePerName) {
  animator.SetInteger("Jumpin", 1);
  animator.SetInteger("Jumpin", 1);
  animator.SetFloat("Jumping", 3.0f);  // an integer parameter written as a float
  animator.SetTrigger("Moving");
  // Both parameters still hold their initial values after the writes of the wrong kind.
  EXPECT_EQ(animator.GetInteger("Jumping"), 0);
  EXPECT_FALSE(animator.GetBool("Moving"));
  EXPECT_FALSE(animator.HasParameter("Jumpin"));
  EXPECT_EQ(animator.GetInteger("Jumpin"), 0);
  // Three names, three warnings: both writes and the read of 'Jumpin' share one, and 'Jumping' and
  // 'Moving' add one each.
  ASSERT_EQ(warnings.size(), 3u) << ::testing::PrintToString(warnings);
  EXPECT_NE(warnings[0].find("no parameter 'Jumpin'"), std::string::npos);
  EXPECT_NE(warnings[1].find("'Jumping' is of kind integer, not float"), std::string::npos);
}

}  // namespace

#include "platform/core/Singleton.h"

#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace {

template <SingletonPolicy Policy>
class PolicyService : public Component {
public:
  static inline PolicyService* instance = nullptr;
  bool holder = false;

protected:
  void Awake() override { holder = ClaimSingleton<Policy>(instance, this); }
  void OnDestroy() override { ReleaseSingleton(instance, this); }
};

struct Expected {
  bool secondHolds;       // ClaimSingleton's answer to the second component
  bool secondAlive;       // its game object survives the frame
  bool firstHoldsAtLast;  // the first one is the instance once both were created
};

template <SingletonPolicy Policy>
void Check(const Expected& expected) {
  using S = PolicyService<Policy>;
  Engine engine;
  S& first = GameObject::Create("first").AddComponent<S>();
  GameObject& secondObject = GameObject::Create("second");
  S& second = secondObject.AddComponent<S>();
  const Ref<GameObject> secondRef(secondObject);
  // Awake runs in AddComponent; a refused newcomer's object goes at the end of the frame.
  EXPECT_TRUE(first.holder);
  EXPECT_EQ(second.holder, expected.secondHolds);
  engine.Frame();

  EXPECT_EQ(static_cast<bool>(secondRef), expected.secondAlive);
  EXPECT_EQ(S::instance, expected.firstHoldsAtLast ? &first : &second);

  // The holder goes; a surviving other component does not take the slot back.
  Destroy(S::instance->gameObject());
  engine.Frame();
  EXPECT_EQ(S::instance, nullptr);
}

}  // namespace

TEST(Singleton, EachPolicyDecidesWhoHoldsTheSlotAndWhoSurvives) {
  struct Case {
    const char* name;
    void (*check)(const Expected&);
    Expected expected;
  };
  const Case cases[] = {
      {"first wins, newcomer destroyed", &Check<SingletonPolicy::FirstWinsDestroyNewcomer>, {false, false, true}},
      {"first wins, newcomer kept", &Check<SingletonPolicy::FirstWinsKeepNewcomer>, {false, true, true}},
      {"most recent wins", &Check<SingletonPolicy::MostRecentWins>, {true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.check(c.expected);
  }
}

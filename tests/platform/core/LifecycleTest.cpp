/*
 * Pins the order and number of lifecycle hooks as objects are created, switched on and off, and
 * destroyed. Recorder components write each hook to a journal, which the tests compare with the
 * exact sequence; Ref handles show when an object is really gone. A plain Destroy takes effect at
 * the end of a frame and DestroyImmediate at once, and several tests turn on that difference. The
 * last ones cover a singleton component and engine shutdown.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/Singleton.h"

using Journal = std::vector<std::string>;

namespace {

// Drops every line that contains the given text, so a test can compare the order of the hooks it
// cares about.
Journal Without(const Journal& journal, const std::string& hook) {
  Journal out;
  for (const auto& line : journal) {
    if (line.find(hook) == std::string::npos) out.push_back(line);
  }
  return out;
}

}  // namespace

TEST(Lifecycle, HooksRunInOrderAndDestroyOnce) {
  Journal journal;  // outlives the engine, whose shutdown still writes to it
  Engine engine;
  GameObject& go = GameObject::Create("a");
  Recorder& r = go.AddComponent<Recorder>(journal, "a");
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
  engine.Frame();
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));

  // The handles turn false once their targets are destroyed, so they can be tested after the plain
  // references have become invalid.
  Ref<Recorder> handle(r);
  Ref<GameObject> object(go);
  Destroy(go);
  Destroy(go);          // a second request must not run the hooks again
  EXPECT_TRUE(handle);  // still there until the frame ends
  engine.Frame();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(object);
  EXPECT_EQ(Without(journal, "Update"), (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(engine.activeScene().objectCount(), 0u);
}

TEST(Lifecycle, InactiveObjectWakesOnlyWhenActivated) {
  Journal journal;  // outlives the engine, whose shutdown still writes to it
  Engine engine;
  GameObject& go = GameObject::Create("a");
  go.SetActive(false);
  // Adding a component to an inactive object runs no hook; even Awake waits for the first
  // activation.
  Recorder& r = go.AddComponent<Recorder>(journal, "a");
  engine.Frame();
  EXPECT_TRUE(journal.empty());
  go.SetActive(true);
  engine.Frame();
  go.SetActive(false);
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable"}));
  engine.Frame();
  // The frame run after deactivation must not update the component again.
  EXPECT_EQ(r.updates, 1);
}

TEST(Lifecycle, ChildFollowsParentActivity) {
  Journal journal;  // outlives the engine, whose shutdown still writes to it
  Engine engine;
  GameObject& parent = GameObject::Create("parent");
  GameObject& child = GameObject::Create("child");
  child.transform().SetParent(&parent.transform());
  child.AddComponent<Recorder>(journal, "c");
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  parent.SetActive(true);
  // Awake ran only once although the child became active twice. Start is missing because no frame
  // has run.
  EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST(Lifecycle, DestroyingParentDestroysChildrenAndDestroyImmediateActsAtOnce) {
  Journal journal;  // outlives the engine, whose shutdown still writes to it
  Engine engine;
  GameObject& parent = GameObject::Create("parent");
  GameObject& child = GameObject::Create("child");
  child.transform().SetParent(&parent.transform());
  child.AddComponent<Recorder>(journal, "c");
  Ref<GameObject> childRef(child);
  DestroyImmediate(parent);
  EXPECT_FALSE(childRef);
  // The hooks run inside the call, before any frame. The child was never started, yet it still
  // gets OnDisable and OnDestroy.
  EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnDestroy"}));
  engine.Frame();
  EXPECT_EQ(engine.activeScene().objectCount(), 0u);
}

TEST(Lifecycle, DelayedDestroyWaitsForGameTime) {
  Engine engine(std::make_unique<ManualClock>(0.1));
  GameObject& go = GameObject::Create("a");
  Ref<GameObject> ref(go);
  Destroy(go, 0.35f);
  // Three frames bring game time to 0.3 s, short of the delay of 0.35 s; the fourth reaches 0.4 s
  // and the object goes.
  engine.RunFrames(3);
  EXPECT_TRUE(ref);
  engine.Frame();
  EXPECT_FALSE(ref);
}

TEST(Lifecycle, DestroyingAComponentLeavesTheObject) {
  Journal journal;  // outlives the engine, whose shutdown still writes to it
  Engine engine;
  GameObject& go = GameObject::Create("a");
  Recorder& r = go.AddComponent<Recorder>(journal, "a");
  Destroy(r);
  engine.Frame();
  EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(go.components().size(), 1u);  // only the transform
}

TEST(Lifecycle, ChangesFromInsideHooksApplyBetweenIterations) {
  Journal journal;  // outlives the engine, whose shutdown still writes to it
  Engine engine;
  std::vector<Ref<GameObject>> spawned;
  GameObject& a = GameObject::Create("a");
  GameObject& b = GameObject::Create("b");
  Recorder& ra = a.AddComponent<Recorder>(journal, "a");
  b.AddComponent<Recorder>(journal, "b");
  // The callback runs in the middle of the engine's pass over the components, which is where
  // adding or removing entries could upset the iteration.
  ra.onUpdate = [&](Recorder& self) {
    // Without this check each later update of a would destroy b again and create another c.
    if (self.updates != 1) return;
    // During a's first Update: destroy b, spawn c, and add a second component to a.
    Destroy(b);
    GameObject& c = GameObject::Create("c");
    c.AddComponent<Recorder>(journal, "c");
    spawned.emplace_back(c);
    a.AddComponent<Recorder>(journal, "a2");
  };
  engine.Frame();
  // b still updates this frame (destroy is deferred); c and a2 start next frame, in creation order.
  EXPECT_EQ(Without(Without(journal, "Awake"), "OnEnable"),
            (Journal{"a.Start", "b.Start", "a.Update", "b.Update", "b.OnDisable", "b.OnDestroy"}));
  // Cleared so that the next comparison covers the second frame alone.
  journal.clear();
  engine.Frame();
  // All Starts come before the first Update. Starts follow creation, so c precedes a2, while
  // updates go object by object: a with both its components, then c.
  EXPECT_EQ(journal, (Journal{"c.Start", "a2.Start", "a.Update", "a2.Update", "c.Update"}));
  EXPECT_TRUE(spawned[0]);
}

TEST(Lifecycle, DestroyImmediateOfTheRunningObjectInsideItsUpdateIsSafe) {
  Journal journal;  // outlives the engine, whose shutdown still writes to it
  Engine engine;
  GameObject& a = GameObject::Create("a");
  Recorder& first = a.AddComponent<Recorder>(journal, "a1");
  a.AddComponent<Recorder>(journal, "a2");
  // The object is destroyed while the Update of its first component is still running.
  first.onUpdate = [&](Recorder&) { DestroyImmediate(a); };
  engine.Frame();
  // The second component had not been updated yet, and being destroyed it must not be, even though
  // the pass over the components is under way.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a2.Update"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a1.OnDestroy"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a2.OnDestroy"), 1);
}

namespace {
// The static instance is shared by all Services and holds the current owner; owner records whether
// this component won the claim in Awake.
class Service : public Component {
public:
  static Service* instance;
  bool owner = false;

protected:
  void Awake() override { owner = ClaimSingleton<SingletonPolicy::FirstWinsDestroyNewcomer>(instance, this); }
  // The loser is destroyed too and also gets here. The test expects instance to stay with the
  // first Service, so releasing must leave another owner's claim alone.
  void OnDestroy() override { ReleaseSingleton(instance, this); }
};
Service* Service::instance = nullptr;
}  // namespace

TEST(Lifecycle, FirstSingletonWinsAndTheSecondDestroysItsOwnObject) {
  Engine engine;
  GameObject& first = GameObject::Create("first");
  Service& s1 = first.AddComponent<Service>();
  GameObject& second = GameObject::Create("second");
  second.AddComponent<Service>();
  // The losing object is still there at this point, because its destruction waits for the frame to
  // end.
  Ref<GameObject> secondRef(second);
  engine.Frame();
  EXPECT_EQ(Service::instance, &s1);
  EXPECT_FALSE(secondRef);
  Destroy(first);
  engine.Frame();
  // Destroying the winner empties the slot, so a later Service could claim it.
  EXPECT_EQ(Service::instance, nullptr);
}

TEST(Lifecycle, EngineShutdownDestroysEverythingOnce) {
  Journal journal;
  {
    // The inner scope ends the engine's life before the journal is counted.
    Engine engine;
    GameObject::Create("a").AddComponent<Recorder>(journal, "a");
    GameObject& p = GameObject::Create("p");
    p.AddComponent<Recorder>(journal, "p");
    // This object is kept across scene loads, but shutdown must destroy it as well, and once only.
    DontDestroyOnLoad(p);
    engine.Frame();
  }
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.OnDestroy"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.OnDestroy"), 1);
}

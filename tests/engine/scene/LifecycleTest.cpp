/*
 * Pins the order of component callbacks and the moment at which objects, components and handles
 * die. Probes write their callbacks into the fixture's journal, and the tests compare that log
 * after they create, toggle or destroy something and run frames with rt.Tick(). Awake and OnEnable
 * come at once when a component is added to an active object, while Start waits for the next tick.
 * Destroy finishes at the end of a frame; DestroyImmediate does not wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Handle;
using engine::Runtime;

// Records every lifecycle callback of every Probe into one shared journal.
struct Journal {
  std::vector<std::string> entries;
  void Add(const std::string& who, const char* what) { entries.push_back(who + ":" + what); }
};

class Probe : public Component {
 public:
  Probe(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
  // Hooks that let a test act from inside a callback, after the journal entry is written; an empty
  // hook is skipped.
  std::function<void(Probe&)> onUpdate;
  std::function<void(Probe&)> onAwake;

 protected:
  void Awake() override {
    journal_.Add(tag_, "Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { journal_.Add(tag_, "OnEnable"); }
  void Start() override { journal_.Add(tag_, "Start"); }
  void Update() override {
    journal_.Add(tag_, "Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { journal_.Add(tag_, "LateUpdate"); }
  void OnDisable() override { journal_.Add(tag_, "OnDisable"); }
  void OnDestroy() override { journal_.Add(tag_, "OnDestroy"); }

 private:
  Journal& journal_;
  std::string tag_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The journal outlives the runtime: shutting the world down still calls
  // OnDisable and OnDestroy, which write to it.
  Journal journal;
  // A reference to the journal's own entries, so log.clear() empties what the probes write to. It
  // must stay declared after journal, as members are initialised in that order.
  std::vector<std::string>& log = journal.entries;
  Runtime rt;
};

TEST_F(LifecycleTest, RunsCallbacksInOrderAndDestroysAtEndOfFrame) {
  GameObject& go = rt.world().CreateObject("A");
  go.AddComponent<Probe>(journal, "a");
  EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));

  rt.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update",
                                           "a:LateUpdate"}));
  log.clear();

  Handle<GameObject> handle(go);
  rt.world().Destroy(go);
  EXPECT_TRUE(handle) << "destroy is deferred to the end of the frame";
  EXPECT_TRUE(log.empty());
  rt.Tick();
  EXPECT_FALSE(handle);
  EXPECT_EQ(log,
            (std::vector<std::string>{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(LifecycleTest, StartRunsBeforeFirstUpdateOfEveryComponent) {
  auto& first = rt.world().CreateObject("first").AddComponent<Probe>(journal, "first");
  first.onUpdate = [&](Probe&) {
    // Without this check another probe would be added on each frame, and the last five entries
    // would no longer be frame 2 alone.
    if (rt.time().frameCount == 1)
      rt.world().CreateObject("late").AddComponent<Probe>(journal, "late");
  };
  rt.Tick();
  rt.Tick();
  // The component created during frame 1 starts at frame 2, before it updates.
  std::vector<std::string> frame2(log.end() - 5, log.end());
  // Start, Update and LateUpdate are separate passes over the components: the newer probe's Start
  // precedes the older one's Update, and both update before either gets LateUpdate.
  EXPECT_EQ(frame2, (std::vector<std::string>{"late:Start", "first:Update", "late:Update",
                                              "first:LateUpdate", "late:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsAwakeOnFirstActivationAndDisableWithTheirParent) {
  GameObject& parent = rt.world().CreateObject("parent");
  GameObject& child = rt.world().CreateObject("child", &parent.transform());
  // Must come before AddComponent: the child is active itself, but its parent's state holds Awake
  // back until the hierarchy is active.
  parent.SetActive(false);
  child.AddComponent<Probe>(journal, "c");
  EXPECT_TRUE(log.empty()) << "no Awake while the hierarchy is inactive";
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());

  parent.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  log.clear();
  parent.SetActive(false);
  // Deactivating is not destroying, so there is no OnDestroy here.
  EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable"}));
  rt.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable"})) << "inactive components do not update";
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotEnabled) {
  GameObject& go = rt.world().CreateObject("go");
  go.SetActive(false);
  auto& p = go.AddComponent<Probe>(journal, "p");
  // Logs nothing, as the component was never enabled; when the object is activated later, Awake
  // still runs but OnEnable waits for setEnabled(true).
  p.setEnabled(false);
  go.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"p:Awake"}));
  p.setEnabled(true);
  rt.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Start", "p:Update",
                                           "p:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildrenAndClearsAllHandles) {
  GameObject& parent = rt.world().CreateObject("parent");
  GameObject& child = rt.world().CreateObject("child", &parent.transform());
  auto& probe = child.AddComponent<Probe>(journal, "c");
  Handle<GameObject> childHandle(child);
  Handle<Probe> probeHandle(probe);
  // A handle converted to the base type must follow the same target, and so go null together with
  // the other two.
  Handle<Component> baseHandle = probeHandle;

  rt.world().Destroy(parent);
  rt.Tick();
  EXPECT_FALSE(childHandle);
  EXPECT_FALSE(probeHandle);
  EXPECT_FALSE(baseHandle);
  EXPECT_EQ(rt.world().objects().size(), 0u);
  EXPECT_EQ(log.back(), "c:OnDestroy");
}

TEST_F(LifecycleTest, ObjectMayDestroyItselfDuringUpdate) {
  auto& p = rt.world().CreateObject("self").AddComponent<Probe>(journal, "s");
  // Removes the object from under its own running Update, so the update loop must carry on to the
  // next component without going back to this one.
  p.onUpdate = [](Probe& me) { me.world().DestroyImmediate(me.gameObject()); };
  auto& other = rt.world().CreateObject("other").AddComponent<Probe>(journal, "o");
  Handle<Probe> otherHandle(other);
  rt.Tick();  // must not touch freed memory (run under the sanitizers)
  EXPECT_TRUE(otherHandle);
  EXPECT_EQ(rt.world().objects().size(), 1u);
}

TEST_F(LifecycleTest, DestroyedComponentStopsUpdatingAtOnceAndLeavesTheObject) {
  GameObject& go = rt.world().CreateObject("go");
  auto& p = go.AddComponent<Probe>(journal, "p");
  rt.Tick();
  log.clear();
  // Destroying a component splits in two: OnDisable and its removal from lookups happen in this
  // call, OnDestroy at the end of the next tick.
  rt.world().Destroy(p);
  EXPECT_EQ(log, (std::vector<std::string>{"p:OnDisable"}));
  EXPECT_EQ(go.GetComponent<Probe>(), nullptr);
  rt.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"p:OnDisable", "p:OnDestroy"}));
  EXPECT_TRUE(go.components().empty());
}

TEST_F(LifecycleTest, FindsComponentsByTypeAcrossScenes) {
  GameObject& go = rt.world().CreateObject("holder");
  auto& p = go.AddComponent<Probe>(journal, "p");
  EXPECT_EQ(rt.world().FindObjectOfType<Probe>(), &p);
  go.SetActive(false);
  // Lookups by type pass over inactive objects unless the argument is true; the lookup by name
  // below passes over them as well.
  EXPECT_EQ(rt.world().FindObjectOfType<Probe>(), nullptr);
  EXPECT_EQ(rt.world().FindObjectOfType<Probe>(true), &p);
  EXPECT_EQ(rt.world().Find("holder"), nullptr);
}

}  // namespace

// The order in which component hooks run, within one copy and across frames.
#include <gtest/gtest.h>

#include "probe.h"

using namespace gw;
using namespace gw_test;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The journal and label travel through add_component() to the probe, so they are in place when its
// creation hook writes its entry. Setting them on the returned pointer would be too late for that
// entry.
Probe* add_probe(GameObject* o, Journal* j, std::string label) {
  return o->add_component<Probe>(j, std::move(label));
}

// Adds a probe to a new object at its first frame step.
class Spawner : public Component {
  GW_COMPONENT(Spawner)
 public:
  Journal* journal = nullptr;
  bool done = false;
  void on_frame() override {
    // Without this guard a new object would appear on each frame, and the journal would mix the
    // entries of several probes with the same label.
    if (done) return;
    done = true;
    auto* p = scene().create("late")->add_component<Probe>();
    // The fields are set after the probe was created, so its creation leaves no entry here. The
    // test looks at the later hooks.
    p->journal = journal;
    p->label = "spawned";
    // The marker lets the test make sure that the spawn took place before it reads meaning into
    // absent entries.
    journal->push_back("spawned during frame");
  }
};

}  // namespace

TEST(Lifecycle, CopyCreatesEverythingBeforeAnyFirstRun) {
  Engine e(quiet_config());
  Journal j;
  GameObject* t = e.scene().create_template("pair");
  add_probe(t, &j, "a");
  add_probe(e.scene().create("child", t), &j, "b");
  add_probe(e.scene().create("child2", t), &j, "c");
  EXPECT_TRUE(j.empty()) << "templates never run hooks";

  e.scene().instantiate(*t, {}, Quat::identity());
  // Two steps tell the hooks apart by count: the first run must appear once and the frame step
  // twice for each probe.
  e.step(kDt);
  e.step(kDt);
  for (const char* who : {"a", "b", "c"}) {
    std::string w = who;
    SCOPED_TRACE(w);
    int first = index_of(j, w + ":first");
    // A hook that was never logged has index -1, which would make the comparisons below
    // meaningless, so the test stops here in that case.
    ASSERT_GE(first, 0);
    // Every component of the copy exists before any of them is enabled or runs.
    for (const char* other : {"a", "b", "c"}) {
      EXPECT_LT(index_of(j, std::string(other) + ":created"), first);
      EXPECT_LT(index_of(j, std::string(other) + ":created"), index_of(j, w + ":enabled"));
    }
    EXPECT_LT(first, index_of(j, w + ":frame"));
    EXPECT_EQ(count_of(j, w + ":first"), 1);
    EXPECT_EQ(count_of(j, w + ":frame"), 2);
  }
}

// While creation is held, copies wait with their creation steps and see the values set on them
// meanwhile; a copy destroyed before the release never starts, and components added directly
// start at once as always.
TEST(Lifecycle, HeldCopiesStartAtTheReleaseWithTheValuesSetMeanwhile) {
  Engine e(quiet_config());
  Journal j;
  GameObject* t = e.scene().create_template("t");
  add_probe(t, &j, "template");
  e.scene().hold_creation();
  GameObject* first = e.scene().instantiate(*t);
  GameObject* second = e.scene().instantiate(*t);
  GameObject* gone = e.scene().instantiate(*t);
  add_probe(e.scene().create("direct"), &j, "direct");
  EXPECT_EQ(j, (Journal{"direct:created", "direct:enabled"}));
  first->get_component<Probe>()->label = "first";
  second->get_component<Probe>()->label = "second";
  e.scene().destroy_immediate(gone);
  e.scene().release_creation();
  EXPECT_EQ(j, (Journal{"direct:created", "direct:enabled", "first:created", "first:enabled",
                        "second:created", "second:enabled"}));
  e.step(kDt);
  for (const char* who : {"first", "second"})
    EXPECT_EQ(count_of(j, std::string(who) + ":frame"), 1);
}

TEST(Lifecycle, LateStepsFollowEveryFrameStep) {
  Engine e(quiet_config());
  Journal j;
  for (const char* n : {"x", "y", "z"}) add_probe(e.scene().create(n), &j, n);
  // This step gets the first runs out of the way, so the frames measured below hold the regular
  // hooks.
  e.step(kDt);
  for (int frame = 0; frame < 2; ++frame) {
    j.clear();
    e.step(kDt);
    // The largest index of a frame entry is compared with the smallest index of a late entry. If
    // the first is lower, no late step came before any frame step, whichever object it belongs to.
    int last_frame = -1, first_late = -1, lates = 0;
    for (int i = 0; i < static_cast<int>(j.size()); ++i) {
      if (j[i].find(":frame") != std::string::npos) last_frame = i;
      if (j[i].find(":late") != std::string::npos) {
        if (first_late < 0) first_late = i;
        ++lates;
      }
    }
    // Three late entries also prove that first_late was set and is not its starting value of -1.
    EXPECT_EQ(lates, 3);
    EXPECT_LT(last_frame, first_late);
  }
}

TEST(Lifecycle, ComponentCreatedDuringAFrameStartsNextFrame) {
  Engine e(quiet_config());
  Journal j;
  e.scene().create("spawner")->add_component<Spawner>()->journal = &j;
  Probe* early = add_probe(e.scene().create("early"), &j, "early");
  EXPECT_FALSE(early->first_run_done()) << "no first run before the first frame";

  e.step(kDt);  // frame 1: the early probe starts; the spawned one is only created
  EXPECT_TRUE(early->first_run_done());
  int spawned_at = index_of(j, "spawned during frame");
  ASSERT_GE(spawned_at, 0);
  EXPECT_EQ(index_of(j, "spawned:first"), -1);
  EXPECT_EQ(index_of(j, "spawned:frame"), -1);
  EXPECT_EQ(index_of(j, "spawned:late"), -1);

  // With the journal emptied, the indexes below compare entries of the second frame alone.
  j.clear();
  e.step(kDt);  // frame 2: its first run comes before any frame step
  int first = index_of(j, "spawned:first");
  ASSERT_GE(first, 0);
  EXPECT_LT(first, index_of(j, "early:frame"));
  EXPECT_GE(index_of(j, "spawned:frame"), 0);
}

TEST(Lifecycle, InactiveObjectWaitsForItsFirstRun) {
  Engine e(quiet_config());
  Journal j;
  GameObject* o = e.scene().create("sleeper");
  // The object is switched off before the probe is added, so creation is logged at once while
  // enabling has to wait.
  o->set_active(false);
  Probe* p = add_probe(o, &j, "p");
  EXPECT_EQ(index_of(j, "p:created"), 0);
  EXPECT_EQ(index_of(j, "p:enabled"), -1);
  e.step(kDt);
  e.step(kDt);
  EXPECT_FALSE(p->first_run_done());
  EXPECT_EQ(p->frames, 0);

  o->set_active(true);
  // No step lies between the switch and this check, so the enable hook runs within set_active()
  // itself.
  EXPECT_EQ(count_of(j, "p:enabled"), 1);
  e.step(kDt);
  EXPECT_TRUE(p->first_run_done());
  EXPECT_EQ(p->frames, 1);

  // Deactivating a parent disables the child's component; a disabled component skips frames.
  GameObject* parent = e.scene().create("parent");
  o->set_parent(parent);
  parent->set_active(false);
  // The object's own switch is still on. Its parent's state alone is enough to disable the
  // component.
  EXPECT_EQ(count_of(j, "p:disabled"), 1);
  e.step(kDt);
  EXPECT_EQ(p->frames, 1);
  parent->set_active(true);
  // Now the component's own switch is used with all objects active, and it must call the same
  // hook, for the second time.
  p->set_enabled(false);
  EXPECT_EQ(count_of(j, "p:disabled"), 2);
  e.step(kDt);
  EXPECT_EQ(p->frames, 1);
  // Being disabled and enabled again does not bring back the first run.
  EXPECT_EQ(count_of(j, "p:first"), 1);
}

// Destruction takes effect at the end of the frame; references then read as missing.
#include <gtest/gtest.h>

#include "probe.h"

using namespace gw;
using namespace gw_test;

namespace {

// Checks that destroying an object or component through the scene is deferred: references still
// read as present until the frame step ends, and after it the subtree has left references, lookups
// and counts. Each test builds its own engine, asks for destruction from a hook inside a step or
// directly between steps, then steps by this delta and looks. Probes note their hook calls in a
// Journal as label:event entries, which the tests count.
constexpr float kDt = 1.0f / 60.0f;

// Destroys a target object during its frame step, then reads the reference in the same frame.
class Destroyer : public Component {
  GW_COMPONENT(Destroyer)
 public:
  ObjRef target;
  bool seen_during_frame = false;
  void on_frame() override {
    // Does nothing until a test sets target; the reset below brings it back to this state, so
    // later steps do not destroy again.
    if (!target) return;
    scene().destroy(target.get());
    seen_during_frame = static_cast<bool>(target);
    target.reset();
  }
};

}  // namespace

TEST(Destroy, ObjectSubtreeGoesAtEndOfFrame) {
  Engine e(quiet_config());
  Journal j;
  GameObject* root = e.scene().create("root");
  GameObject* kid = e.scene().create("kid", root);
  GameObject* sleeping = e.scene().create("sleeping", root);
  sleeping->set_active(false);
  auto* p_root = root->add_component<Probe>();
  p_root->journal = &j;
  p_root->label = "root";
  auto* p_kid = kid->add_component<Probe>();
  p_kid->journal = &j;
  p_kid->label = "kid";
  auto* p_sleep = sleeping->add_component<Probe>();
  p_sleep->journal = &j;
  p_sleep->label = "sleeping";
  GameObject* other = e.scene().create("other");
  auto* d = other->add_component<Destroyer>();
  // Destroyer has no target yet, so the probes live through one whole frame before they are
  // destroyed.
  e.step(kDt);

  // Taken while everything is alive. Afterwards only these references are tested, since the raw
  // pointers may no longer be followed.
  ObjRef r_root(root), r_kid(kid), r_sleep(sleeping);
  CompRef<Probe> c_kid(p_kid);
  d->target = root;
  e.step(kDt);
  EXPECT_TRUE(d->seen_during_frame) << "still there until the end of the frame";
  EXPECT_FALSE(r_root);
  EXPECT_FALSE(r_kid);
  EXPECT_FALSE(r_sleep);
  EXPECT_FALSE(c_kid);
  EXPECT_EQ(e.scene().find("kid"), nullptr);
  // Four objects were created and root takes kid and sleeping with it, which leaves only other: 4
  // - 3 = 1.
  EXPECT_EQ(e.scene().object_count(), 1u);
  EXPECT_EQ(count_of(j, "root:disabled"), 1);
  EXPECT_EQ(count_of(j, "kid:disabled"), 1);
  EXPECT_EQ(count_of(j, "sleeping:disabled"), 0) << "only active components hear it";

  size_t entries = j.size();
  e.step(kDt);
  EXPECT_EQ(j.size(), entries) << "no hooks after the frame of destruction";
}

TEST(Destroy, ComponentAloneLeavesItsObject) {
  Engine e(quiet_config());
  Journal j;
  GameObject* o = e.scene().create("o");
  auto* keep = o->add_component<Probe>();
  keep->label = "keep";
  auto* gone = o->add_component<Probe>();
  gone->journal = &j;
  gone->label = "gone";
  e.step(kDt);
  CompRef<Probe> r(gone);
  e.scene().destroy(gone);
  EXPECT_TRUE(r) << "until the end of the frame";
  e.step(kDt);
  EXPECT_FALSE(r);
  EXPECT_EQ(count_of(j, "gone:disabled"), 1);
  // One frame before the request and one after it: a component destroyed between steps still gets
  // its frame hook in the next step.
  EXPECT_EQ(count_of(j, "gone:frame"), 2);
  ASSERT_EQ(o->components().size(), 1u);
  EXPECT_EQ(o->get_component<Probe>(), keep);
  EXPECT_EQ(keep->frames, 2);
}

TEST(Destroy, DestroyingTwiceOrAChildOfADestroyedObjectIsHarmless) {
  Engine e(quiet_config());
  GameObject* a = e.scene().create("a");
  GameObject* b = e.scene().create("b", a);
  b->add_component<Probe>();
  GameObject* survivor = e.scene().create("survivor");
  e.scene().destroy(a);
  e.scene().destroy(a);
  e.scene().destroy(b);
  // Following b is still valid here, because the requests above remove nothing before the step. By
  // now b is due to go twice, by itself and as a child of a.
  e.scene().destroy(b->get_component<Probe>());
  e.step(kDt);
  EXPECT_EQ(e.scene().all_objects(), std::vector<GameObject*>{survivor});
  EXPECT_TRUE(survivor->children().empty());
}

TEST(Destroy, ChildLeavesItsSurvivingParent) {
  Engine e(quiet_config());
  GameObject* parent = e.scene().create("parent");
  GameObject* a = e.scene().create("a", parent);
  GameObject* b = e.scene().create("b", parent);
  e.scene().destroy(a);
  e.step(kDt);
  ASSERT_EQ(parent->child_count(), 1);
  // b was created second, at index 1, and moves down to 0 once a has gone.
  EXPECT_EQ(parent->child(0), b);
  EXPECT_EQ(parent->find_child("a"), nullptr);
}

// Hooks that create, copy, destroy, re-parent and switch objects while the engine walks its
// lists. The scene must stay consistent (and, under a memory checker, clean).
#include <gtest/gtest.h>

#include "probe.h"

using namespace gw;
using namespace gw_test;

namespace {

// Does one random thing to the scene in every hook it hears.
class Churner : public Component {
  GW_COMPONENT(Churner)
 public:
  ObjRef tmpl;
  void on_first_run() override { act(); }
  void on_frame() override { act(); }
  void on_late_frame() override { act(); }
  void on_disabled() override {
    if (rng().int_in(0, 4) == 0) scene().create("made while disabled");
  }

 private:
  void act() {
    Scene& s = scene();
    std::vector<GameObject*> all = s.all_objects();
    GameObject* victim = all[static_cast<size_t>(rng().int_in(0, static_cast<int>(all.size())))];
    switch (rng().int_in(0, 10)) {
      case 0:
      case 9:
        if (tmpl && s.object_count() < 400) s.instantiate(*tmpl, {}, Quat::identity(), victim);
        break;
      case 1:
        if (s.object_count() > 100) s.destroy(victim);
        break;
      case 2:
        victim->set_active(!victim->active_self());
        break;
      case 3:
        victim->set_parent(all[0], rng().int_in(0, 2) == 0);
        break;
      case 4:
        if (auto* c = victim->get_component<Probe>()) s.destroy(c);
        break;
      case 5:
        victim->add_component<Probe>();
        break;
      case 6:
        victim->set_tag(rng().int_in(0, 2) ? "a" : "b");
        break;
      default:
        victim->set_parent(nullptr);
        break;
    }
  }
};

}  // namespace

TEST(Churn, SceneStaysConsistentWhileHooksRewriteIt) {
  Engine e(quiet_config());
  Scene& s = e.scene();
  GameObject* tmpl = s.create_template("unit");
  GameObject* inner = s.create("inner", tmpl);
  inner->add_component<Probe>()->ref = tmpl;
  tmpl->add_component<Churner>()->tmpl = tmpl;
  for (int i = 0; i < 30; ++i) s.instantiate(*tmpl, {}, Quat::identity());

  std::vector<ObjRef> watched;
  for (int frame = 0; frame < 400; ++frame) {
    for (GameObject* o : s.all_objects())
      if (o->pending_destroy()) watched.emplace_back(o);
    e.step(1.0f / 60);
    for (auto& w : watched) ASSERT_FALSE(w) << "destroyed objects read as missing";
    watched.clear();

    // Every listed object is live, sits in its parent's children and is counted once.
    std::vector<GameObject*> all = s.all_objects();
    ASSERT_EQ(all.size(), s.object_count());
    for (GameObject* o : all) {
      ASSERT_FALSE(o->destroyed());
      if (GameObject* p = o->parent()) {
        ASSERT_FALSE(p->destroyed());
        int seen = 0;
        for (auto* c : p->children()) seen += c == o;
        ASSERT_EQ(seen, 1);
      }
    }
    for (GameObject* o : s.find_all_with_tag("a")) ASSERT_TRUE(o->active_in_hierarchy());
    for (Component* c : s.components()) ASSERT_FALSE(c->destroyed());
  }
  EXPECT_GT(s.object_count(), 0u);
}

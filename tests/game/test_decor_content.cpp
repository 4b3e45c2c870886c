// The game's decor content holds what the laying code relies on: the shared list with gates and
// the turn's marker at index 1 carrying the push, a set for every zone colour, an oil slick the
// bike can ride over, and obstacles whose triggers sit where the bike's rule and the push see them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/decor_build.h"
#include "core/decor2path.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace {

struct Content {
  gw::Engine engine{gw::EngineConfig{}};
  content::DecorParts decor;
  Content() {
    engine.log().set_quiet(true);
    decor = content::build_decor(engine.scene());
  }
};

TEST(DecorContent, ListsHoldWhatTheLayingNeeds) {
  Content c;
  const auto& u = c.decor.universal;
  ASSERT_GE(u.size(), 2u);
  EXPECT_NE(u[1]->get_component<game::decor2path>(), nullptr) << "the turn's marker is pushed";
  EXPECT_NE(u[1]->get_component<gw::RigidBody>(), nullptr);
  bool gates = false;
  for (auto* t : u) gates = gates || t->name() == "universal_gates";
  EXPECT_TRUE(gates);
  for (auto* t : u) EXPECT_NE(t->get_component<gw::Renderer>(), nullptr) << t->name();

  ASSERT_EQ(c.decor.zone_sets.size(), 5u);
  std::set<std::string> first_looks;
  for (size_t i = 0; i < 5; ++i) {
    ASSERT_FALSE(c.decor.zone_sets[i].empty()) << "zone " << i;
    // Each place has its own first template: no two zones open with the same look.
    EXPECT_TRUE(first_looks.insert(c.decor.zone_sets[i][0]->name()).second) << "zone " << i;
  }

  ASSERT_NE(c.decor.oil, nullptr);
  EXPECT_EQ(c.decor.oil->name(), "OIL");
  EXPECT_EQ(c.decor.oil->tag(), "oil");
  EXPECT_TRUE(c.decor.oil->get_components_in_children<gw::Collider>(true).empty())
      << "a collider under a ground plane would crash the bike";
}

TEST(DecorContent, ObstacleTriggersStandAboveTheGroundOnTheirOwnObjects) {
  // Laid upright (turned -90 about x), every trigger on a decor object's own object stands on or
  // above the ground, so it meets bikes and path pieces but not the plane's own solid ground;
  // what a bike may ride over keeps its triggers on children, which the bike's rule ignores.
  Content c;
  std::vector<gw::GameObject*> all = c.decor.universal;
  for (const auto& set : c.decor.zone_sets) all.insert(all.end(), set.begin(), set.end());
  for (auto* t : all) {
    gw::GameObject* laid = c.engine.scene().instantiate(*t, {0, 0, 0}, gw::Quat::euler(-90, 45, 0));
    for (const auto& comp : laid->components()) {
      auto* box = dynamic_cast<gw::BoxCollider*>(comp.get());
      if (!box) continue;
      EXPECT_TRUE(box->is_trigger) << t->name();
      float bottom = laid->transform().transform_point(box->center).y -
                     box->size.z / 2 * laid->transform().lossy_scale().z;
      EXPECT_GE(bottom, -0.01f) << t->name();
    }
    if (t->name() == "waymark") {
      EXPECT_EQ(laid->get_component<gw::Collider>(), nullptr) << "ridden over";
    }
  }
}

}  // namespace

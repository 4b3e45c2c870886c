// The rider's somersault, the blob shadows and the shared dirt effect.
#include <gtest/gtest.h>

#include <cmath>

#include "bike/rider_ridja.h"
#include "bike/shadow.h"
#include "bike_fixture.h"
#include "platform/physics.h"
#include "platform/render.h"

using bike_test::kDt;
using bike_test::World;

namespace {

void expect_euler(gw::Vec3 got, gw::Vec3 want) {
  for (int i = 0; i < 3; ++i) {
    float g = (&got.x)[i], w = std::fmod((&want.x)[i] + 360.0f, 360.0f);
    float d = std::fabs(g - w);
    EXPECT_LT(std::min(d, 360 - d), 0.05f) << "axis " << i << ": " << g << " vs " << w;
  }
}

TEST(RiderSomersault, LandsOnTheCentreLineInTheLandingPose) {
  World w;
  w.lay_path(-10, [](int) { return -1.5f; });
  auto* moto = w.add_bike();
  auto* rr = w.somersault_rider(moto);
  w.step();
  moto->stay = false;
  moto->speed = -1;
  moto->transform().set_position({2.2f, 0, 1});
  gw::Vec3 start = moto->rider->transform().position();
  moto->kill({});  // releases the rider's body; the next frame step takes it back
  w.step();
  auto* body = moto->rider->get_component<gw::RigidBody>();
  EXPECT_TRUE(body->is_kinematic);
  EXPECT_EQ(body->velocity, gw::Vec3());
  EXPECT_FLOAT_EQ(rr->jump_timer, 0.5f);
  EXPECT_FLOAT_EQ(rr->Z, -1.5f);
  EXPECT_GE(rr->Ya, 45);
  EXPECT_LE(rr->Ya, 135);
  float x = moto->rider->transform().position().x;
  EXPECT_NEAR(x, start.x, 0.2f);  // the crash velocity acted for one physics step at most
  EXPECT_NEAR(rr->Zf, moto->rider->transform().position().z, 1e-5f);

  // Halfway: at the top of the jump.
  w.run(0.25f);
  EXPECT_NEAR(moto->rider->transform().position().y, 3.023f, 0.05f);

  w.run(0.3f);
  gw::GameObject* r = moto->rider.get();
  EXPECT_EQ(rr->jump_timer, 0);
  gw::Vec3 p = r->transform().position();
  EXPECT_NEAR(p.y, 0.523f, 1e-4f);
  EXPECT_NEAR(p.z, -1.5f, 1e-4f);
  EXPECT_NEAR(p.x, x, 1e-4f);
  expect_euler(r->transform().euler_angles(), {-90, rr->Ya, 0});
  expect_euler(r->child(0)->transform().local_euler_angles(), {0, -45, -75});
  expect_euler(r->child(1)->transform().local_euler_angles(), {0, 45, 75});
  EXPECT_EQ(r->parent(), nullptr);  // it waits there for the respawn
}

// Each crash releases the figure anew: after a respawn and a ride elsewhere, a second crash
// starts a second jump from the figure's new place, landing on the centre line there.
TEST(RiderSomersault, ASecondCrashAfterARespawnJumpsAgainFromWhereItIs) {
  World w;
  w.lay_path(-10, [](int x) { return x < 10 ? -1.5f : 1.0f; });
  auto* moto = w.add_bike("racer");
  auto* rr = w.somersault_rider(moto);
  w.step();
  moto->stay = false;
  moto->speed = -1;
  moto->kill({});
  w.run(0.6f);
  ASSERT_EQ(rr->jump_timer, 0);
  moto->restart();
  moto->transform().set_position({14, 0, 2});
  w.step();
  float z = moto->rider->transform().position().z;
  moto->kill({});
  w.step();
  EXPECT_FLOAT_EQ(rr->jump_timer, 0.5f);
  EXPECT_NEAR(rr->Zf, z, 0.2f);
  EXPECT_FLOAT_EQ(rr->Z, 1.0f);
  w.run(0.55f);
  EXPECT_NEAR(moto->rider->transform().position().z, 1.0f, 1e-4f);
}

TEST(Shadow, ShrinksAndFadesWithTheCastersHeight) {
  struct Case {
    float height;
    float scale;
    float alpha;
  };
  const Case cases[] = {
      {0, 0.65f, 0.5f}, {0.5f, 0.4f, 0.25f},
      {1, 0.15f, 0},    {1.3f, 0, -0.15f},  // gone; the alpha is left unclamped for the renderer
      {3, 0, -1},       {-0.5f, 0.9f, 0.75f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    World w;
    auto* caster = w.scene().create("caster");
    caster->transform().set_position({4, c.height, -2});
    auto* blob = w.scene().create("blob");
    blob->add_component<gw::MeshRenderer>()->shared_material = std::make_shared<gw::Material>();
    auto* sh = blob->add_component<game::shadow>();
    sh->from_obj = caster;
    w.step();
    gw::Vec3 p = blob->transform().position();
    EXPECT_NEAR(p.x, 4, 1e-5f);
    EXPECT_NEAR(p.y, 0.05f, 1e-5f);
    EXPECT_NEAR(p.z, -2, 1e-5f);
    EXPECT_NEAR(blob->transform().local_scale().x, c.scale, 1e-5f);
    gw::Color tint = blob->get_component<gw::MeshRenderer>()->material().tint_color();
    EXPECT_NEAR(tint.a, c.alpha, 1e-5f);
    EXPECT_EQ(tint.r + tint.g + tint.b, 0);
    expect_euler(blob->transform().euler_angles(), {-90, 0, 0});
  }
}

// The shadow of a bike is the bike's child, as in the bike template: once the bike has fallen
// through the ground, the shadow stays where it was last placed while the bike falls on.
TEST(Shadow, StaysWhereItWasLastPlacedWhenItsCasterFallsThroughTheGround) {
  World w;
  auto* caster = w.scene().create("caster");
  caster->transform().set_position({1, -1.2f, 2});
  auto* blob = w.scene().create("blob", caster);
  blob->add_component<game::shadow>()->from_obj = caster;
  w.step();
  EXPECT_EQ(blob->get_component<game::shadow>(), nullptr);
  caster->transform().set_position({9, -3, 9});
  caster->transform().set_euler_angles({30, 60, 0});
  caster->transform().set_local_scale(2);
  w.step();
  gw::Vec3 p = blob->transform().position();
  EXPECT_NEAR(p.x, 1, 1e-5f);
  EXPECT_NEAR(p.y, 0.05f, 1e-5f);
  EXPECT_NEAR(p.z, 2, 1e-5f);
  expect_euler(blob->transform().euler_angles(), {-90, 0, 0});
  EXPECT_NEAR(blob->transform().lossy_scale().x, 0.65f + 1.2f * 0.5f, 1e-4f);
  EXPECT_FALSE(blob->pending_destroy());  // only the component goes
}

TEST(Dirt, ColourEasesTowardTheZoneColour) {
  struct Case {
    const char* what;
    float dt;
    int part;  // the plane of the zone laid last; 0: the first, which keeps the old colour
    float red;
  };
  const Case cases[] = {
      {"60 frames per second", 1.0f / 60, 2, 7.0f / 60},
      {"first plane of a zone", 1.0f / 60, 0, 0},
      {"slow frame takes it at once", 1.0f / 7, 2, 1},
      {"slower still", 0.2f, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    w.engine().time().set_max_delta_time(0.25f);
    w.game->zone_color = {{0, 0, 0, 1}, {1, 0, 0, 1}};
    w.game->_old_zone = 0;
    w.game->_cur_zone = 1;
    w.game->_cur_zone_part = c.part;
    auto* f = w.add_effects();
    w.step(c.dt);  // first run: the colour of zone 0, then one frame of easing
    EXPECT_NEAR(f->dirt_color.r, c.red, 1e-5f);
    EXPECT_NEAR(f->dirt->get_component<gw::ParticleEmitter>()->start_color.r, c.red, 1e-5f);
  }
}

TEST(Dirt, EachCallEmitsAtItsOwnPoint) {
  World w;
  auto* f = w.add_effects();
  auto* e = f->dirt->get_component<gw::ParticleEmitter>();
  e->start_speed = 0;
  e->sphere_radius = 0;  // every particle exactly at its point
  f->add_dirt({1, 0, 2}, 1);
  f->add_dirt({-3, 0, 5}, 2);
  ASSERT_EQ(e->alive_count(), 3);
  EXPECT_EQ(e->particles()[0].position, gw::Vec3(1, 0, 2));
  EXPECT_EQ(e->particles()[2].position, gw::Vec3(-3, 0, 5));
}

TEST(Dirt, BikesFindTheRecordOnTheSceneAndNeverThroughADestroyedOne) {
  World w;
  auto* f = w.add_effects();
  EXPECT_EQ(game::find_effects(w.scene()), f);
  auto* elsewhere = w.scene().create("fx2")->add_component<game::F>();
  EXPECT_EQ(game::find_effects(w.scene()), f) << "only the record on \"FX\" counts";
  // A turning bike sprays through the record it finds.
  auto* moto = w.add_bike();
  moto->stay = false;
  moto->move_to_angle = 135;
  w.run(0.2f);
  EXPECT_GT(f->dirt->get_component<gw::ParticleEmitter>()->alive_count(), 0);
  w.scene().destroy_immediate(&elsewhere->object());
  w.scene().destroy_immediate(&f->object());
  EXPECT_EQ(game::find_effects(w.scene()), nullptr);
  // Without one it sprays nothing rather than through a stale record.
  moto->move_to_angle = 45;
  w.run(0.2f);
  auto* again = w.add_effects();
  EXPECT_EQ(game::find_effects(w.scene()), again);
}

TEST(Dirt, SilencesTheListedEmittersWhenCreated) {
  World w;
  auto* hearts = w.scene().create("hearts");
  hearts->add_component<gw::ParticleEmitter>()->emission_rate = 40;
  gw::GameObject* t = w.scene().create_template("fx");
  t->add_component<game::F>()->allFX = {hearts};
  w.scene().instantiate(*t);
  EXPECT_EQ(hearts->get_component<gw::ParticleEmitter>()->emission_rate, 0);
}

}  // namespace

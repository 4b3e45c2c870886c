// The hazards on the track, built from their game templates and laid like zone decor: the
// rolling stone's strike, hops and flight, the tree's shake, the ice spike's and the
// meteorite's wake-up, catch and timers, and the crashes they cause.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bike_fixture.h"
#include "content/hazard_templates.h"
#include "hazards/ice.h"
#include "hazards/meteorit.h"
#include "hazards/rstone.h"
#include "hazards/tree.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"

using bike_test::kDt;
using bike_test::World;

namespace {

// A world with a ground plane and a waiting player's bike at the origin (waiting bikes do not
// drive, so they stay where a test puts them).
struct HazardWorld : World {
  HazardWorld() {
    plate = scene().create("plane");
    plate->set_tag("plate");
    bike = add_bike();
  }
  // A copy of the template laid on the plane as zone decor is, after its first run and frame.
  gw::GameObject* lay(gw::GameObject* tmpl, gw::Vec3 at) {
    gw::GameObject* o = scene().instantiate(*tmpl, at, gw::Quat::euler(-90, 45, 0), plate);
    step();
    return o;
  }
  // A few voices, so the clips played can be read back.
  void listen() {
    auto* voices = scene().create("voices");
    for (int i = 0; i < 3; ++i) game->audio_src.push_back(voices->add_component<gw::AudioSource>());
    game->snd.s_ice_up = std::make_shared<gw::AudioClip>();
    game->snd.s_meteorit = std::make_shared<gw::AudioClip>();
  }
  // Whether a voice holds the clip; the voices are emptied for the next question.
  bool played(const std::shared_ptr<gw::AudioClip>& clip) {
    bool found = false;
    for (auto& voice : game->audio_src) {
      found = found || voice->clip == clip;
      voice->clip = nullptr;
    }
    return found;
  }
  void place_bike(gw::Vec3 p) { bike->transform().set_position(p); }

  gw::GameObject* plate = nullptr;
  game::motobike* bike = nullptr;
};

// An angle the engine reports in [0, 360) as one in [-180, 180).
float signed_degrees(float a) { return a >= 180 ? a - 360 : a; }

// ------------------------------------------------------------------------- rolling stones

TEST(RollingStone, StrikesABikeWithinReachAlongTheGroundOnce) {
  struct Case {
    const char* what;
    gw::Vec3 bike_offset;  // from the stone, along the ground
    bool struck;
    float heading;  // the bike's target heading after the frame
    float leap_z;   // the stone's sideways leap
  };
  const Case cases[] = {
      {"bike on the -z side heads to -z", {0, 0, -0.69f}, true, 135, 3},
      {"bike on the +z side heads to +z", {0, 0, 0.69f}, true, 45, -3},
      {"ahead and to the -z side", {0.6f, 0, -0.3f}, true, 135, 3},
      {"just out of reach", {0.5f, 0, 0.5f}, false, 45, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HazardWorld w;
    auto* stone =
        w.lay(content::make_stone_template(w.scene()), {20, 0, 0})->get_component<game::rstone>();
    stone->veloc = stone->veloc_go = {};
    w.bike->move_to_angle = 45;
    gw::Vec3 s = stone->transform().position();
    w.place_bike({s.x + c.bike_offset.x, 0, s.z + c.bike_offset.z});
    w.step();
    EXPECT_EQ(stone->hit, c.struck);
    EXPECT_EQ(w.bike->move_to_angle, c.heading);
    EXPECT_TRUE(w.bike->rides);  // a stone never crashes the bike
    if (c.struck) {
      EXPECT_FLOAT_EQ(w.bike->speed, 0.65f * w.bike->NORMALspeed);
      EXPECT_EQ(stone->veloc.y, 1);
      EXPECT_EQ(stone->veloc.z, c.leap_z);
      EXPECT_EQ(stone->veloc.x, 0);
      // Spent: a bike coming close again is left alone.
      w.bike->speed = 5.5f;
      w.bike->move_to_angle = 45;
      gw::Vec3 now = stone->transform().position();
      w.place_bike({now.x, 0, now.z + 0.1f});
      w.step();
      EXPECT_EQ(w.bike->speed, 5.5f);
      EXPECT_EQ(w.bike->move_to_angle, 45);
    }
  }
}

TEST(RollingStone, TwoBikesWithinReachInOneFrameAreBothStruck) {
  HazardWorld w;
  auto* other = w.add_bike("other", false);
  auto* stone =
      w.lay(content::make_stone_template(w.scene()), {20, 0, 0})->get_component<game::rstone>();
  gw::Vec3 s = stone->transform().position();
  w.place_bike({s.x, 0, s.z - 0.3f});
  other->transform().set_position({s.x, 0, s.z + 0.3f});
  other->move_to_angle = 135;
  w.step();
  EXPECT_EQ(w.bike->move_to_angle, 135);
  EXPECT_EQ(other->move_to_angle, 45);
  EXPECT_FLOAT_EQ(other->speed, 0.65f * other->NORMALspeed);
}

// Past a border a hop never leads further out; inside, both ways happen.
TEST(RollingStone, HopsNeverLeadFurtherPastALavaBorder) {
  struct Case {
    const char* where;
    float z;
    bool toward_minus, toward_plus;
  };
  const Case cases[] = {
      {"beyond the -z border", -4.5f, false, true},
      {"beyond the +z border", 4.5f, true, false},
      {"inside", 0.0f, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    HazardWorld w;
    w.game->lava_border = 4.2f;
    auto* stone =
        w.lay(content::make_stone_template(w.scene()), {20, 0, c.z})->get_component<game::rstone>();
    int hops = 0;
    bool minus = false, plus = false;
    for (int frame = 0; frame < 3000; ++frame) {
      // Back on the ground, at rest, at its place: any sideways speed is this frame's hop.
      stone->transform().set_position({20, 0, c.z});
      stone->veloc = stone->veloc_go = {};
      w.step();
      if (stone->veloc.z == 0) continue;
      ++hops;
      minus = minus || stone->veloc.z < 0;
      plus = plus || stone->veloc.z > 0;
      EXPECT_GE(stone->veloc.y, 0.3f - kDt);
      EXPECT_LE(stone->veloc.y, 1.0f);
    }
    EXPECT_GT(hops, 50);  // one frame in 30 on average: about 100
    EXPECT_LT(hops, 200);
    EXPECT_EQ(minus, c.toward_minus);
    EXPECT_EQ(plus, c.toward_plus);
  }
}

// The leap's upward speed goes at the next ground contact; only the smoothed speed carries the
// stone up, so it is back down after about 0.73 seconds, not the 2 seconds a free fall would take.
TEST(RollingStone, AStruckStoneIsAirborneForAboutThreeQuartersOfASecond) {
  HazardWorld w;
  auto* stone =
      w.lay(content::make_stone_template(w.scene()), {20, 0, 0})->get_component<game::rstone>();
  gw::Vec3 s = stone->transform().position();
  w.place_bike({s.x, 0, s.z - 0.2f});
  w.step();
  ASSERT_TRUE(stone->hit);
  w.place_bike({-50, 0, 0});
  float airborne = 0, top = 0;
  while (stone->transform().position().y >= game::rstone::kRestHeight - 1e-4f && airborne < 5) {
    top = std::max(top, stone->transform().position().y);
    w.step();
    airborne += kDt;
  }
  EXPECT_NEAR(airborne, 0.73f, 0.05f);
  EXPECT_GT(top, game::rstone::kRestHeight + 0.1f);
  EXPECT_GT(stone->transform().position().z, s.z + 0.5f);  // drifted away from the bike
}

TEST(RollingStone, RollsFiftyFiveDegreesPerUnitAcross) {
  HazardWorld w;
  gw::GameObject* o = w.lay(content::make_stone_template(w.scene()), {20, 0, 0});
  auto* stone = o->get_component<game::rstone>();
  ASSERT_TRUE(stone->_root && stone->_euler);
  EXPECT_EQ(stone->_euler->parent(), stone->_root.get());
  EXPECT_NEAR(o->transform().position().y, game::rstone::kRestHeight, 0.01f);
  stone->veloc = stone->veloc_go = {0, 0, 0.6f};
  w.step();
  float z = o->transform().position().z;
  gw::Vec3 expected_up = gw::Quat::euler(55 * z, 0, 0) * gw::Vec3::up();
  EXPECT_LT(gw::distance(stone->_root->transform().up(), expected_up), 1e-4f);
}

// ------------------------------------------------------------------------- trees

// The bike's obstacle rule shakes the tree toward the bike's heading, also when the bike is
// invulnerable and does not crash.
TEST(Tree, TheBikesObstacleRuleShakesItTowardTheImpact) {
  for (bool god : {false, true}) {
    SCOPED_TRACE(god ? "invulnerable bike" : "riding bike");
    HazardWorld w;
    gw::GameObject* o = w.lay(content::make_tree_template(w.scene()), {3, 0, 0});
    ASSERT_EQ(o->name(), "tree(Clone)");
    auto* t = o->get_component<game::tree>();
    gw::Vec3 model_pos = t->_tree->transform().position();
    w.bike->god = god;
    w.bike->transform().set_euler_angles({0, 135, 0});
    w.bike->on_trigger_enter(*o->get_component<gw::Collider>());
    EXPECT_EQ(w.bike->rides, god);
    EXPECT_EQ(t->force, 2);
    EXPECT_EQ(t->_time, 360);
    EXPECT_NEAR(t->_root->transform().euler_angles().y, 135, 1e-3f);
    EXPECT_EQ(t->_tree->parent(), t->_root.get());
    EXPECT_LT(gw::distance(t->_tree->transform().position(), model_pos), 1e-4f);
  }
}

TEST(Tree, SwaysWithADyingAmplitudeAndStandsUprightAfterAboutFiveSeconds) {
  HazardWorld w;
  auto* t = w.lay(content::make_tree_template(w.scene()), {3, 0, 0})->get_component<game::tree>();
  auto* leaves = t->leavs->get_component<gw::ParticleEmitter>();
  t->set_root(90);
  float elapsed = 0, biggest_tilt = 0, force_at_1s = 0, ended = -1;
  while (elapsed < 7) {
    w.step();
    elapsed += kDt;
    float tilt = signed_degrees(t->_root->transform().euler_angles().x);
    biggest_tilt = std::max(biggest_tilt, std::fabs(tilt));
    EXPECT_NEAR(tilt, t->force * std::sin(5 * t->_time) * 10, 1e-2f);
    EXPECT_NEAR(t->_root->transform().euler_angles().y, 90, 1e-2f);
    EXPECT_FLOAT_EQ(leaves->emission_rate, t->force > 0 ? t->force * 10 : 0);
    if (std::fabs(elapsed - 1) < kDt / 2) force_at_1s = t->force;
    if (ended < 0 && t->force == 0) ended = elapsed;
  }
  EXPECT_GT(biggest_tilt, 10);
  EXPECT_LE(biggest_tilt, 20);
  EXPECT_NEAR(force_at_1s, 2 * std::exp(-1.0f), 0.02f);
  EXPECT_NEAR(ended, 5.3f, 0.1f);
  EXPECT_NEAR(signed_degrees(t->_root->transform().euler_angles().x), 0, 1e-4f);
}

// Designer values on the template: `set` starts one shake toward 45; a `force` alone sheds
// leaves without tilting.
TEST(Tree, TemplateValuesStartAShakeOrOnlyLeaves) {
  HazardWorld w;
  gw::GameObject* set_tmpl = content::make_tree_template(w.scene(), content::TreeLook::Pine);
  set_tmpl->get_component<game::tree>()->set = true;
  auto* set_tree = w.lay(set_tmpl, {3, 0, 0})->get_component<game::tree>();
  EXPECT_FALSE(set_tree->set);
  EXPECT_NEAR(set_tree->_root->transform().euler_angles().y, 45, 1e-3f);
  EXPECT_LT(set_tree->force, 2);
  EXPECT_GT(set_tree->force, 1.9f);
  w.run(6);
  EXPECT_EQ(set_tree->force, 0);  // never again

  gw::GameObject* force_tmpl = content::make_tree_template(w.scene(), content::TreeLook::Frosted);
  force_tmpl->get_component<game::tree>()->force = 1;
  auto* leafy = w.lay(force_tmpl, {5, 0, 0})->get_component<game::tree>();
  for (int i = 0; i < 30; ++i) {
    EXPECT_GT(leafy->leavs->get_component<gw::ParticleEmitter>()->emission_rate, 0);
    EXPECT_EQ(leafy->_time, 0);
    EXPECT_NEAR(signed_degrees(leafy->_root->transform().euler_angles().x), 0, 1e-4f);
    w.step();
  }
}

// ------------------------------------------------------------------------- ice

// Wake-up compares x only: ahead by less than 8, or already passed, or far to the side.
TEST(Ice, WakesWhenThePlayerIsLessThanEightBeforeIt) {
  struct Case {
    const char* what;
    gw::Vec3 bike;
    bool wakes;
  };
  const Case cases[] = {
      {"8 ahead", {12, 0, 0}, false},
      {"7.99 ahead", {12.01f, 0, 0}, true},
      {"passed", {30, 0, 0}, true},
      {"far to the side", {13, 0, 9}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HazardWorld w;
    w.listen();
    w.place_bike({-20, 0, 0});
    gw::GameObject* o = w.lay(content::make_ice_template(w.scene()), {20, 0, 0});
    auto* spike = o->get_component<game::ice>();
    EXPECT_EQ(o->transform().position().y, game::ice::kHiddenDepth);
    EXPECT_FALSE(spike->active);
    w.place_bike(c.bike);
    w.step();
    EXPECT_EQ(spike->active, c.wakes);
    EXPECT_EQ(w.played(w.game->snd.s_ice_up), c.wakes);
  }
}

TEST(Ice, RisesAtEightPerSecondSprayingAndPlaysItsSoundOnce) {
  HazardWorld w;
  w.listen();
  w.place_bike({-20, 0, 0});
  gw::GameObject* o = w.lay(content::make_ice_template(w.scene()), {0, 0, 2});
  auto* spray = o->get_component<game::ice>()->prt->get_component<gw::ParticleEmitter>();
  EXPECT_EQ(spray->emission_rate, 0);
  w.place_bike({-7, 0, -2});
  int frames_up = 0;
  for (int i = 0; i < 40; ++i) {
    float before = o->transform().position().y;
    w.step();
    EXPECT_EQ(w.played(w.game->snd.s_ice_up), i == 0);
    if (before < 0) {
      EXPECT_EQ(spray->emission_rate, 50);
      ++frames_up;
    } else {
      EXPECT_EQ(o->transform().position().y, 0);
      EXPECT_EQ(spray->emission_rate, 0);
    }
  }
  EXPECT_EQ(frames_up, 19);  // 0.3125 seconds from -2.5 at 60 frames a second
}

TEST(Ice, CatchesOneBikeWithinReachInSpaceAndShatters) {
  struct Case {
    const char* what;
    float spike_y;  // held there for the frame
    gw::Vec3 bike;  // from the spike's foot, on the ground
    bool caught;
  };
  const Case cases[] = {
      {"standing, 0.89 away", 0, {0.89f, 0, 0}, true},
      {"standing, 0.9 away", 0, {0, 0, 0.9f}, false},
      {"deep below the bike", -1.0f, {0, 0, 0}, false},
      {"rising just below it", -0.85f, {0, 0, 0}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HazardWorld w;
    gw::GameObject* o = w.lay(content::make_ice_template(w.scene()), {0, 0, 0});
    auto* spike = o->get_component<game::ice>();
    spike->active = true;
    // Held at a height the rise has not passed this frame: one frame of 8 per second on top.
    o->transform().set_position({0, c.spike_y - 8 * kDt, 0});
    if (c.spike_y == 0) o->transform().set_position({0, 0, 0});
    w.place_bike(c.bike);
    w.step();
    EXPECT_EQ(w.bike->rides, !c.caught);
    EXPECT_EQ(spike->dead, c.caught ? 5 : 0);
    for (int n = 2; n <= 5; ++n) {
      auto* body = o->find_child("ice" + std::to_string(n))->get_component<gw::RigidBody>();
      EXPECT_EQ(body->is_kinematic, !c.caught);
      if (!c.caught) continue;
      // Thrown away from the bike at 2 to 5 times the push.
      gw::Vec3 push = o->transform().position() - c.bike;
      float f = body->velocity.length() / push.length();
      EXPECT_GE(f, 2 - 1e-4f);
      EXPECT_LE(f, 5 + 1e-4f);
      EXPECT_GT(body->velocity.x * push.x + body->velocity.z * push.z + body->velocity.y * push.y,
                0);
    }
    // Whole, the spike is one draw with its shards baked in; shattered, the shards show apart
    // and the spike keeps only its stump.
    auto shards_shown = [&] {
      int shown = 0;
      for (int n = 2; n <= 5; ++n)
        shown +=
            o->find_child("ice" + std::to_string(n))->get_component<gw::MeshRenderer>()->enabled();
      return shown;
    };
    auto* own = o->get_component<gw::MeshRenderer>();
    size_t whole_vertices = content::make_ice_template(w.scene())
                                ->get_component<gw::MeshRenderer>()
                                ->mesh->vertices.size();
    if (!c.caught) {
      EXPECT_EQ(shards_shown(), 0);
      EXPECT_EQ(own->mesh->vertices.size(), whole_vertices);
      continue;
    }
    w.step();
    EXPECT_EQ(shards_shown(), 4);
    EXPECT_LT(own->mesh->vertices.size(), whole_vertices);
  }
}

TEST(Ice, ShattersOnOneBikePerSpikeAndOnAnInvulnerableBikeWithoutACrash) {
  HazardWorld w;
  auto* other = w.add_bike("other", false);
  w.bike->god = true;
  gw::GameObject* o = w.lay(content::make_ice_template(w.scene()), {0, 0, 0});
  auto* spike = o->get_component<game::ice>();
  spike->active = true;
  o->transform().set_position({0, 0, 0});
  w.place_bike({0, 0, 0.3f});
  other->transform().set_position({0, 0, -0.3f});
  w.step();
  EXPECT_EQ(spike->dead, 5);
  EXPECT_TRUE(w.bike->rides);  // found first: the spike is spent on it
  EXPECT_TRUE(other->rides);
}

// Shards fly for 3 seconds and freeze; the spike sinks with them for 2 more and is gone.
TEST(Ice, ShardsFreezeAfterThreeSecondsAndTheSpikeSinksForTwoThenGoes) {
  HazardWorld w;
  gw::GameObject* o = w.lay(content::make_ice_template(w.scene()), {0, 0, 0});
  o->get_component<game::ice>()->active = true;
  o->transform().set_position({0, 0, 0});
  w.place_bike({0.3f, 0, 0});
  w.step();
  ASSERT_FALSE(w.bike->rides);
  w.place_bike({-30, 0, 0});
  auto* shard = o->find_child("ice3")->get_component<gw::RigidBody>();
  gw::ObjRef spike = o;
  float t = 0;
  bool frozen_seen = false;
  while (spike && t < 6) {
    float y = o->transform().position().y;
    bool kinematic = shard->is_kinematic;
    w.step();
    t += kDt;
    if (!spike) break;
    if (!kinematic && shard->is_kinematic) {
      EXPECT_NEAR(t, 3, kDt * 1.5f);
      frozen_seen = true;
    }
    float sunk = y - o->transform().position().y;
    if (t < 3 - kDt) {
      EXPECT_EQ(sunk, 0);
    } else if (t > 3 + 2 * kDt && t < 5 - kDt) {
      EXPECT_NEAR(sunk, kDt, 1e-4f);
    }
  }
  EXPECT_TRUE(frozen_seen);
  EXPECT_NEAR(t, 5, kDt * 1.5f);
  EXPECT_FALSE(spike);
}

// ------------------------------------------------------------------------- meteorites

TEST(Meteorite, WakesWhenThePlayerIsLessThanTenBeforeIt) {
  struct Case {
    const char* what;
    float bike_x;
    bool wakes;
  };
  const Case cases[] = {
      {"10 ahead", 10, false}, {"9.99 ahead", 10.01f, true}, {"passed", 25, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HazardWorld w;
    w.place_bike({-20, 0, 0});
    auto* m = w.lay(content::make_meteorit_template(w.scene()), {20, 0, 0})
                  ->get_component<game::meteorit>();
    EXPECT_FALSE(m->bullet->active_self());
    EXPECT_FALSE(m->point->active_self());
    EXPECT_FALSE(m->bang->active_self());
    w.place_bike({c.bike_x, 0, 0});
    w.step();
    EXPECT_EQ(m->active, c.wakes);
    EXPECT_EQ(m->bullet->active_self(), c.wakes);
    EXPECT_EQ(m->point->active_self(), c.wakes);
  }
}

// Falls from 20 at 10 a second; the marker grows to 2.25; at impact it crashes every bike within
// 1.1 of the point, once, and later bikes are safe.
TEST(Meteorite, FallsForTwoSecondsAndCrashesTheBikesWithinReachAtImpact) {
  HazardWorld w;
  w.listen();
  auto* near_bike = w.add_bike("near", false);
  auto* far_bike = w.add_bike("far", false);
  w.place_bike({-20, 0, 0});
  auto* m =
      w.lay(content::make_meteorit_template(w.scene()), {5, 0, 1})->get_component<game::meteorit>();
  near_bike->transform().set_position({5, 0, 1 - 1.09f});
  far_bike->transform().set_position({5 + 1.11f, 0, 1});
  w.place_bike({0, 0, 5});
  EXPECT_NEAR(m->bullet->transform().position().y, 20, 1e-3f);
  float t = 0;
  while (!m->bang->active_self() && t < 3) {
    w.step();
    t += kDt;
    float y = m->bullet->transform().position().y;
    if (y > 0) {
      EXPECT_NEAR(m->point->transform().local_scale().x, (1 - y / 20) * 2.25f, 1e-4f);
    }
    EXPECT_TRUE(near_bike->rides || m->bang->active_self());
  }
  EXPECT_NEAR(t, 2, kDt * 1.5f);
  EXPECT_TRUE(w.played(w.game->snd.s_meteorit));
  EXPECT_FALSE(near_bike->rides);
  EXPECT_TRUE(far_bike->rides);
  EXPECT_TRUE(w.bike->rides);  // the player at the origin, far off
  EXPECT_FALSE(m->point->active_self());
  EXPECT_FALSE(m->bullet->get_component<gw::MeshRenderer>()->enabled());
  for (const char* trail : {"meteor_prts", "meteor_smock"})
    EXPECT_EQ(m->bullet->find_child(trail)->get_component<gw::ParticleEmitter>()->emission_rate, 0);

  far_bike->transform().set_position({5, 0, 1});
  w.run(1);
  EXPECT_TRUE(far_bike->rides);
  EXPECT_FALSE(w.played(w.game->snd.s_meteorit));
  EXPECT_TRUE(m->bang->active_self());
}

}  // namespace

// The zombie: when it chases, when it catches the rider figure, its death past the lava border
// and at a bike's touch, and the clips that move its parts.
#include <gtest/gtest.h>

#include <cmath>

#include "bike_fixture.h"
#include "content/template_zombie.h"
#include "enemies/zombe.h"
#include "platform/animation.h"
#include "platform/bullet/bullet_physics.h"
#include "platform/physics.h"

namespace {

using bike_test::kDt;
using bike_test::World;

// A world with the player's bike waiting at the origin heading +x, a ground plane tagged
// "plate" and the game's zombie template, whose copies are laid on the plane.
struct ZombieWorld {
  explicit ZombieWorld(bool physics = false) {
    if (physics) w.engine().set_physics_backend(gw::create_bullet_physics());
    w.game->lava_border = 20;
    moto = w.add_bike();
    moto->move_angle = moto->move_to_angle = 90;
    moto->transform().set_euler_angles({0, 90, 0});
    plane = w.scene().create("gr_plane");
    plane->set_tag("plate");
    zombie_template = content::make_zombie_template(w.scene());
  }
  // A zombie laid at `pos`; it first runs at the next step.
  game::zombe* lay(gw::Vec3 pos) {
    gw::GameObject* o = w.scene().instantiate(*zombie_template, pos, gw::Quat::identity(), plane);
    return o->get_component<game::zombe>();
  }
  gw::Vec3 rider() const { return moto->rider->transform().position(); }
  // A point on the ground at 3D distance d from the rider figure's raised origin, toward +x.
  gw::Vec3 at_distance(float d) const {
    gw::Vec3 r = rider();
    return {r.x + std::sqrt(d * d - r.y * r.y), 0, r.z};
  }

  World w;
  game::motobike* moto = nullptr;
  gw::GameObject* plane = nullptr;
  gw::GameObject* zombie_template = nullptr;
};

gw::Animator& anim(game::zombe* z) { return *z->get_component<gw::Animator>(); }
gw::RigidBody& body(game::zombe* z) { return *z->get_component<gw::RigidBody>(); }

// It chases a riding bike within 5 units for its first 5 seconds of running, and a stopped one
// within 10 however long it has run; distances are to the rider's raised origin.
TEST(ZombieChase, WindowByDistanceRunTimeAndRiding) {
  struct Case {
    const char* what;
    float distance;  // 3D, to the rider figure
    float run_timer;
    bool rides;
    bool chases;
  };
  const Case cases[] = {
      {"riding, near, fresh", 4.9f, 0, true, true},
      {"riding, just out of reach", 5.05f, 0, true, false},
      {"riding, window almost spent", 4.9f, 4.98f, true, true},
      {"riding, window spent", 4.9f, 5.0f, true, false},
      {"stopped, window spent, near", 9.9f, 100, false, true},
      {"stopped, too far", 10.05f, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZombieWorld zw;
    zw.moto->rides = c.rides;
    game::zombe* z = zw.lay(zw.at_distance(c.distance));
    z->run_timer = c.run_timer;
    gw::Vec3 start = z->transform().position();
    zw.w.step();
    ASSERT_EQ(z->dead_t, 0);
    float moved = gw::distance(start, z->transform().position());
    if (c.chases) {
      EXPECT_NEAR(z->run_timer, c.run_timer + kDt, 1e-4f);
      EXPECT_NEAR(moved, z->speed * kDt, 1e-4f);
      // One running step straight at the rider, reported reversed.
      float before = gw::distance(start, zw.rider());
      EXPECT_NEAR(gw::distance(z->transform().position(), zw.rider()), before - moved, 0.01f);
      EXPECT_TRUE(anim(z).is_playing("run"));
      gw::Vec3 back = z->move_dir + (z->transform().position() - start);
      EXPECT_NEAR(back.length(), 0, 1e-5f);
    } else {
      EXPECT_EQ(z->run_timer, c.run_timer);
      EXPECT_EQ(moved, 0);
      EXPECT_TRUE(anim(z).is_playing("idle2"));
    }
  }
}

// Within 0.7 of the rider's raised origin a riding bike knocks the zombie over along its
// heading; a stopped rider is eaten. Right under the seat is not within 0.7.
TEST(ZombieCatch, RunDownOrEatAtThreeDimensionalDistance) {
  struct Case {
    const char* what;
    float ground_offset;  // from under the rider figure, along +x
    bool rides;
    const char* outcome;  // "dead", "eat" or "run"
  };
  const Case cases[] = {
      {"riding, caught", 0.25f, true, "dead"},
      {"riding, under the seat but 0.707 away", 0.3f, true, "run"},
      {"stopped, caught", 0.25f, false, "eat"},
      {"stopped, not yet", 0.35f, false, "run"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZombieWorld zw;
    zw.moto->rides = c.rides;
    gw::Vec3 r = zw.rider();
    game::zombe* z = zw.lay({r.x + c.ground_offset, 0, r.z});
    gw::Vec3 start = z->transform().position();
    zw.w.step();
    std::string outcome = z->dead_t > 0 ? "dead" : anim(z).current();
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(zw.moto->rides, c.rides) << "a zombie never crashes the bike";
    if (outcome == "dead") {
      // Heading 90 throws it toward +x: 2.5 along the heading, at most 2 back at random.
      EXPECT_GT(body(z).velocity.x, 0.4f);
      EXPECT_FALSE(body(z).is_kinematic);
    }
    if (outcome == "eat") {
      EXPECT_EQ(gw::distance(start, z->transform().position()), 0);
      EXPECT_NEAR(z->transform().forward().x, -1, 1e-4f) << "faces the rider";
    }
  }
}

// Past the lava border (strictly) it dies where it stands: only the random part of the throw.
TEST(ZombieLava, DiesStrictlyPastTheBorderWithoutAPush) {
  struct Case {
    float z;
    bool dies;
  };
  const float border = 3.0f;
  const Case cases[] = {
      {border + 0.01f, true}, {-border - 0.01f, true}, {border, false}, {-border, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.z);
    ZombieWorld zw;
    zw.w.game->lava_border = border;
    game::zombe* z = zw.lay({zw.rider().x + 3, 0, c.z});
    zw.w.step();
    EXPECT_EQ(z->dead_t > 0, c.dies);
    EXPECT_EQ(z->blood->active_self(), c.dies);
    EXPECT_EQ(anim(z).is_playing(), !c.dies);
    if (!c.dies) continue;
    gw::Vec3 v = body(z).velocity;
    EXPECT_LE(std::fabs(v.x), 2);
    EXPECT_LE(std::fabs(v.z), 2);
    EXPECT_GE(v.y, 0);
    EXPECT_LE(v.y, 2);
  }
}

// Two idle zombies closer than `height` ease apart along the line joining them until they are
// `height` apart, about their midpoint; a dead one is not kept apart from.
TEST(ZombieApart, LivingZombiesEaseApartAndTheDeadAreLeftAlone) {
  ZombieWorld zw;
  float x = zw.rider().x + 20;  // far beyond any chase
  game::zombe* a = zw.lay({x, 0, 1});
  game::zombe* b = zw.lay({x + 0.4f, 0, 1});
  zw.w.run(3);
  gw::Vec3 pa = a->transform().position(), pb = b->transform().position();
  EXPECT_NEAR(gw::distance(pa, pb), a->height, 0.01f);
  EXPECT_NEAR((pa.x + pb.x) / 2, x + 0.2f, 0.01f);
  EXPECT_NEAR(pa.z, 1, 1e-4f);
  EXPECT_NEAR(pb.z, 1, 1e-4f);

  game::zombe* c = zw.lay({pa.x, 0, 1.3f});  // too near a, which is dead by then
  zw.w.step();
  auto* hitbox = a->object().find_child("hitbox")->get_component<gw::Collider>();
  a->on_trigger_enter(*hitbox);
  gw::Vec3 pc = c->transform().position();
  zw.w.step();
  gw::Vec3 moved = c->transform().position() - pc;
  EXPECT_LT(moved.length(), 1e-5f);
}

// A riding bike passes close beside a zombie that stands still: their triggers meet, the bike
// rides on, and the zombie is knocked over. The zombie's colliders sit on its children, so the
// bike's obstacle rule (colliders directly under a ground plane) passes them by; a gravestone
// on the same plane is an obstacle.
TEST(ZombieTouch, ARidingBikeKnocksItOverAndRidesOn) {
  ZombieWorld zw(true);
  zw.moto->stay = false;
  gw::Vec3 r = zw.rider();
  // 0.45 beside the rider's line: never within 0.7 of its raised origin, inside the trigger.
  game::zombe* z = zw.lay({r.x + 2.5f, 0, r.z + 0.45f});
  z->speed = 0;
  // It stands on solid ground and on a path piece's trigger, which must not kill it.
  auto* ground = zw.plane->add_component<gw::BoxCollider>();
  ground->size = {40, 1, 12};
  ground->center = {0, -0.5f, 0};
  gw::GameObject* path = zw.w.scene().create("path", &zw.w.game->object());
  path->transform().set_position(z->transform().position());
  auto* mark = path->add_component<gw::BoxCollider>();
  mark->is_trigger = true;
  mark->size = {1, 0.4f, 1.3f};
  mark->center = {0, 0.2f, 0};
  for (int i = 0; i < 5; ++i) zw.w.step();
  ASSERT_EQ(z->dead_t, 0) << "the ground and the path do not kill it";
  for (int i = 0; i < 90 && z->dead_t == 0; ++i) zw.w.step();
  EXPECT_EQ(z->dead_t, 1);
  EXPECT_TRUE(zw.moto->rides);
  EXPECT_GT(zw.moto->transform().position().x, z->transform().position().x - 1);

  // The bike's own rule: the zombie's trigger and its loose parts are no obstacle even when
  // told of them; a gravestone directly on the plane is.
  auto* hitbox = z->object().find_child("hitbox")->get_component<gw::Collider>();
  zw.moto->on_trigger_enter(*hitbox);
  EXPECT_TRUE(zw.moto->rides);
  gw::GameObject* grave =
      zw.w.scene().instantiate(*content::make_gravestone_template(zw.w.scene()), zw.plane);
  zw.moto->on_trigger_enter(*grave->get_component<gw::Collider>());
  EXPECT_FALSE(zw.moto->rides);
}

// Each touch flings the body anew and may shed more parts; a shed part lands on the plane with a
// body of its own, an attached one stays kinematic on the zombie. _destroy takes them all.
TEST(ZombieDeath, TouchesShedPartsOntoThePlaneAndDestroyTakesThemAll) {
  ZombieWorld zw;
  game::zombe* z = zw.lay({zw.rider().x + 8, 0, 0});
  zw.w.step();
  auto* hitbox = z->object().find_child("hitbox")->get_component<gw::Collider>();
  gw::Vec3 last_spin;
  int loose = 0;
  for (int touch = 0; touch < 40; ++touch) {
    z->on_trigger_enter(*hitbox);
    EXPECT_NE(body(z).angular_velocity, last_spin) << "flung anew";
    last_spin = body(z).angular_velocity;
  }
  for (const gw::ObjRef& part : z->parts) {
    bool attached = part->get_component<gw::RigidBody>()->is_kinematic;
    EXPECT_EQ(part->parent() == zw.plane, !attached);
    loose += attached ? 0 : 1;
  }
  EXPECT_GT(loose, 0) << "two chances in nine per part and touch";
  std::vector<gw::ObjRef> parts = z->parts;
  gw::ObjRef self = &z->object();
  z->_destroy();
  zw.w.step();
  EXPECT_FALSE(self);
  for (const gw::ObjRef& part : parts) EXPECT_FALSE(part);
}

// The clips pose the parts: each clip differs from the others, and a clip moves over time.
TEST(ZombieClips, EachClipPosesThePartsDifferentlyAndMoves) {
  ZombieWorld zw;
  game::zombe* z = zw.lay({zw.rider().x + 30, 0, 0});
  zw.w.step();
  gw::GameObject& o = z->object();
  const char* paths[] = {"hips", "hips/torso", "hips/torso/head", "hips/torso/arm_l", "hips/leg_r"};
  auto pose = [&] {
    std::vector<float> p;
    for (const char* path : paths) {
      gw::Transform& t = o.find_path(path)->transform();
      gw::Vec3 e = t.local_euler_angles(), q = t.local_position();
      p.insert(p.end(), {e.x, e.y, e.z, q.x, q.y, q.z});
    }
    return p;
  };
  auto differs = [](const std::vector<float>& a, const std::vector<float>& b) {
    float most = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      float d = std::fabs(a[i] - b[i]);
      if (d > 180) d = 360 - d;  // the same angle reported the other way round
      most = std::max(most, d);
    }
    return most;
  };
  std::vector<std::vector<float>> at_start;
  for (const char* clip : {"idle2", "run", "eat"}) {
    SCOPED_TRACE(clip);
    anim(z).play(clip);
    anim(z).advance(0.1f);
    std::vector<float> first = pose();
    anim(z).advance(0.4f);
    EXPECT_GT(differs(first, pose()), 3) << "moves over time";
    for (const auto& other : at_start) EXPECT_GT(differs(first, other), 10) << "a pose of its own";
    at_start.push_back(first);
  }
}

}  // namespace

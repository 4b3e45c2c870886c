// The bike's life cycle: the respawn column, the physical crash and what stops it, the obstacle
// rule, the crash photo request and the heart trail.
#include <gtest/gtest.h>

#include <cmath>

#include "bike/rider_ridja.h"
#include "bike_fixture.h"
#include "platform/physics.h"
#include "platform/render.h"

using bike_test::World;

namespace {

struct ColumnCase {
  const char* shape;
  float bike_x;
  float border;
  std::function<float(int)> z_at;
  int column;
  float heading;
};

TEST(BikeRestart, ChoosesTheFirstColumnInsideTheLavaAndFacesThePath) {
  const ColumnCase cases[] = {
      {"flat centre line", 3.6f, 4.2f, [](int) { return 0.0f; }, 3, 134},
      {"rising toward +z", 3.6f, 4.2f, [](int x) { return 0.1f * x; }, 3, 45},
      {"falling toward -z", 3.6f, 4.2f, [](int x) { return -0.1f * x; }, 3, 134},
      // Within 0.5 of the +z border for three columns: the bike moves on to the fourth.
      {"hugging +z border", 3.6f, 4.2f, [](int x) { return x < 6 ? 3.8f : 0.0f; }, 6, 134},
      // Exactly 0.5 inside is still too close (both tests are strict).
      {"0.5 inside -z border", 3.0f, 4.2f, [](int x) { return x < 5 ? -3.7f : x - 4.0f; }, 5, 45},
      {"never inside", 3.0f, 2.0f, [](int) { return 1.8f; }, 13, 134},
      // Truncation goes toward zero, also behind the origin.
      {"behind the origin", -3.7f, 4.2f, [](int x) { return x == -3 ? 0.0f : 1.0f; }, -3, 45},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    World w;
    auto* moto = w.add_bike();
    w.lay_path(-10, c.z_at);
    w.game->lava_border = c.border;
    moto->transform().set_position({c.bike_x, 0, 0});
    moto->kill({});
    moto->restart();
    gw::Vec3 p = moto->transform().position();
    EXPECT_EQ(p.x, static_cast<float>(c.column));
    EXPECT_FLOAT_EQ(p.z, c.z_at(c.column));
    EXPECT_EQ(moto->move_to_angle, c.heading);
    EXPECT_EQ(moto->move_angle, c.heading);
    EXPECT_NEAR(moto->transform().euler_angles().y, c.heading, 1e-3f);
  }
}

TEST(BikeRestart, NoLaidPathCountsAsTheCentreLine) {
  World w;
  auto* moto = w.add_bike();
  moto->transform().set_position({12.9f, 0, 3});
  moto->restart();
  EXPECT_EQ(moto->transform().position(), gw::Vec3(12, 0, 0));
}

TEST(BikeCrash, ThrowsBikeAndRiderAndLeavesTheTrailBehind) {
  World w;
  auto* moto = w.add_bike();
  moto->stay = false;
  moto->move_angle = 90;
  gw::GameObject* bike = &moto->object();
  gw::GameObject* rider = moto->rider.get();
  gw::GameObject* trails = moto->trails.get();
  ASSERT_NE(trails, nullptr);
  gw::GameObject* trail1 = trails->find_child("trail1");
  gw::GameObject* trail2 = trails->find_child("trail2");
  moto->oil->get_component<gw::ParticleEmitter>()->emission_rate = 35;

  moto->kill({0, 0, 2});

  EXPECT_FALSE(moto->rides);
  EXPECT_FALSE(bike->get_component<gw::Collider>()->is_trigger);
  auto* body = bike->get_component<gw::RigidBody>();
  EXPECT_FALSE(body->is_kinematic);
  EXPECT_NEAR(body->velocity.x, 7.5f, 1e-4f);  // heading 90 faces +x
  EXPECT_NEAR(body->velocity.z, 0, 1e-4f);
  EXPECT_EQ(rider->parent(), nullptr);
  auto* rb = rider->get_component<gw::RigidBody>();
  EXPECT_FALSE(rb->is_kinematic);
  EXPECT_NEAR(rb->velocity.x, 7, 1e-4f);
  EXPECT_NEAR(rb->velocity.y, 3, 1e-4f);
  EXPECT_NEAR(rb->velocity.z, 2, 1e-4f);  // the added force
  EXPECT_LE(std::fabs(rb->angular_velocity.x), 5.0f);
  EXPECT_EQ(moto->oil->get_component<gw::ParticleEmitter>()->emission_rate, 0);
  EXPECT_EQ(trail1->parent(), nullptr);
  EXPECT_EQ(trail2->parent(), nullptr);
  EXPECT_FALSE(moto->trails);

  w.step();
  EXPECT_TRUE(trail1->parent() == nullptr && !trail1->pending_destroy());

  // The respawn puts the rider back in its rest pose and carries a new trail.
  moto->restart();
  EXPECT_TRUE(moto->rides);
  EXPECT_EQ(moto->speed, -1);
  EXPECT_TRUE(body->is_kinematic);
  EXPECT_EQ(body->velocity, gw::Vec3());
  EXPECT_TRUE(bike->get_component<gw::Collider>()->is_trigger);
  EXPECT_EQ(rider->parent(), bike);
  EXPECT_TRUE(rb->is_kinematic);
  EXPECT_EQ(rider->transform().local_position(), moto->rider_pos);
  ASSERT_TRUE(moto->trails);
  EXPECT_EQ(moto->trails->parent(), bike);
  EXPECT_NE(moto->trails->find_child("trail1"), nullptr);
  EXPECT_EQ(trail1->parent(), nullptr);
}

// The rider of a scaled bike leaves it at the bike's scale and must come back at its own,
// however many times the bike crashes and respawns.
TEST(BikeRestart, TheRiderOfAScaledBikeKeepsItsSize) {
  World w;
  auto* moto = w.add_bike();
  moto->transform().set_local_scale(2);
  gw::GameObject* rider = moto->rider.get();
  for (int crash = 0; crash < 3; ++crash) {
    moto->stay = false;
    moto->kill({});
    EXPECT_FLOAT_EQ(rider->transform().lossy_scale().x, 2);
    moto->restart();
    EXPECT_FLOAT_EQ(rider->transform().local_scale().x, 1);
    EXPECT_FLOAT_EQ(rider->transform().local_position().z, moto->rider_pos.z);
  }
}

TEST(BikeCrash, GodAndACarriedBombStopIt) {
  struct Case {
    const char* what;
    bool god;
    bool bomb;
  };
  for (const Case& c : {Case{"god", true, false}, Case{"bomb", false, true}}) {
    SCOPED_TRACE(c.what);
    World w;
    auto* moto = w.add_bike();
    moto->stay = false;
    moto->god = c.god;
    if (c.bomb) moto->bomb = w.scene().create("bomb");
    moto->kill({});
    EXPECT_TRUE(moto->rides);
    EXPECT_TRUE(moto->get_component<gw::RigidBody>()->is_kinematic);
    EXPECT_EQ(moto->rider->parent(), &moto->object());
    EXPECT_TRUE(moto->trails);
    // Beyond the lava the bike's own test keeps calling kill, and it keeps riding.
    moto->transform().set_position({0, 0, -5});
    w.step();
    EXPECT_TRUE(moto->rides);
  }
}

TEST(BikeCrash, LeavingTheCorridorCrashesExactlyPastTheBorder) {
  struct Case {
    float z;
    bool rides_after;
  };
  for (const Case& c :
       {Case{-4.2f, true}, Case{-4.21f, false}, Case{4.2f, true}, Case{4.21f, false}}) {
    SCOPED_TRACE(c.z);
    World w;
    auto* moto = w.add_bike();
    moto->stay = false;
    moto->speed = -1;  // stands still, so only the border test acts
    moto->transform().set_position({0, 0, c.z});
    w.step();
    EXPECT_EQ(moto->rides, c.rides_after);
  }
}

TEST(BikeCrash, PhotoRequestOnlyForThePlayerInsideTheCorridor) {
  struct Case {
    const char* what;
    bool player;
    float rider_z;
    bool some_shot;
    bool requested;
  };
  const Case cases[] = {
      {"first crash", true, 0, false, true},
      {"outside the lava", true, 5, false, false},
      {"boss bike", false, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    auto* fb = w.scene().create("photo")->add_component<game::PhotoRig>();
    w.game->photo_rig = fb;
    fb->some_shot = c.some_shot;
    auto* moto = w.add_bike("bike", c.player);
    moto->god = true;  // the request comes first, whatever stops the crash
    moto->rider->transform().set_position({0, 0.5f, c.rider_z});
    moto->kill({});
    if (c.requested) {
      EXPECT_GE(fb->timer, 0.05f);
      EXPECT_LE(fb->timer, 0.4f);
    } else {
      EXPECT_EQ(fb->timer, 0);
    }
  }
}

// Only a collider directly under a ground plane is an obstacle.
TEST(BikeTrigger, OnlyDirectChildrenOfAPlateCrash) {
  struct Case {
    const char* what;
    const char* parent_tag;
    bool deeper;
    bool crashes;
  };
  const Case cases[] = {
      {"decor on a plate", "plate", false, true},
      {"part of a decor item", "plate", true, false},
      {"under an untagged parent", "Untagged", false, false},
      {"without a parent", nullptr, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    auto* moto = w.add_bike();
    moto->stay = false;
    gw::GameObject* holder = nullptr;
    if (c.parent_tag) {
      holder = w.scene().create("plane");
      holder->set_tag(c.parent_tag);
    }
    gw::GameObject* item = w.scene().create("stone", holder);
    if (c.deeper) item = w.scene().create("part", item);
    auto* col = item->add_component<gw::SphereCollider>();
    moto->on_trigger_enter(*col);
    EXPECT_EQ(moto->rides, !c.crashes);
  }
}

TEST(BikeLate, HeartTrailFollowsFadesAndClearsAfterTwoSeconds) {
  World w;
  auto* moto = w.add_bike();
  gw::GameObject* trail = w.scene().create("hearts");
  auto* e = trail->add_component<gw::ParticleEmitter>();
  e->emission_rate = 20;
  moto->hearts_trail = trail;
  moto->transform().set_position({3, 0, 1});
  w.run(1.9f);
  ASSERT_TRUE(moto->hearts_trail);
  EXPECT_NEAR(e->emission_rate, 20 - 5 * 1.9f, 0.05f);
  EXPECT_NEAR(trail->transform().position().y, 0.6f, 1e-4f);
  w.run(0.15f);
  EXPECT_FALSE(moto->hearts_trail);
  EXPECT_EQ(e->emission_rate, 0);
}

TEST(BikeLate, CarriedBombHoversAboveTheRidingBike) {
  World w;
  auto* moto = w.add_bike();
  moto->stay = false;
  moto->NORMALspeed = 0;  // the bike holds its x; a carried bomb still weaves it across
  gw::GameObject* bomb = w.scene().create("bomb");
  bomb->transform().set_position({0, 5, 0});
  moto->bomb = bomb;
  w.run(3);
  gw::Vec3 b = bomb->transform().position();
  gw::Vec3 p = moto->transform().position();
  EXPECT_NEAR(b.y, p.y + 1, 1e-3f);
  EXPECT_NEAR(b.x, p.x, 1e-3f);
  EXPECT_NEAR(b.z, p.z, 0.6f);
}

// A respawn of the "rinchi" skin takes its rider out of a somersault in progress, so that a
// second crash starts a fresh one from the seat; other skins leave the jump running.
TEST(BikeRestart, OnlyTheRinchiRiderIsResetFromAJumpInProgress) {
  struct Case {
    const char* skin;
    bool reset;
  };
  for (const Case& c : {Case{"rinchi", true}, Case{"racer", false}}) {
    SCOPED_TRACE(c.skin);
    World w;
    auto* moto = w.add_bike(c.skin);
    auto* rr = w.somersault_rider(moto);
    w.step();
    moto->stay = false;
    moto->kill({});
    w.step();
    w.step();
    ASSERT_GT(rr->jump_timer, 0);
    float left = rr->jump_timer;
    moto->restart();
    if (c.reset) {
      EXPECT_EQ(rr->jump_timer, 0);
      EXPECT_EQ(moto->rider->child(0)->transform().local_euler_angles(), gw::Vec3());
      EXPECT_EQ(moto->rider->child(1)->transform().local_euler_angles(), gw::Vec3());
    } else {
      EXPECT_EQ(rr->jump_timer, left);
      w.step();
      EXPECT_LT(rr->jump_timer, left);  // the reattached figure keeps jumping
      EXPECT_GT(moto->rider->transform().position().y, 0.6f);
    }
  }
}

}  // namespace

namespace {

// The fallen rider of a crashed boss bike is picked up once, for a bonus that grows with the
// bosses beaten and is capped.
TEST(BikeFallenRider, IsCollectedOnceForACappedBonus) {
  struct Case {
    const char* what;
    int bosses;
    gw::Vec3 rider_at;
    int bonus;  // 0: not collected
  };
  const Case cases[] = {
      {"next to the player", 0, {0.5f, 0.5f, 0.3f}, 5},
      {"in the lava", 10, {20, 0.5f, -4.5f}, 55},
      {"capped", 50, {0.2f, 0.5f, 0}, 200},
      {"out of reach", 3, {2, 0.5f, 1}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    gw::GameObject* label = w.scene().create_template("boss_score");
    label->add_component<gw::TextMesh>();
    w.game->boss_score = label;
    w.game->skelet_prts2 = w.scene().create_template("burst");
    w.game->stat_cur_boss = c.bosses;
    w.game->stat_cur_score = 7;
    w.add_bike("rinchi", true);
    auto* boss = w.add_bike("boss", false);
    boss->stay = false;
    boss->kill({});
    boss->rider->transform().set_position(c.rider_at);
    boss->rider->get_component<gw::RigidBody>()->is_kinematic = true;  // lying still
    w.step();
    w.step();
    EXPECT_EQ(w.game->stat_cur_score, 7 + c.bonus);
    EXPECT_EQ(boss->rider->active_self(), c.bonus == 0);
    gw::GameObject* shown = w.scene().find("boss_score(Clone)");
    ASSERT_EQ(shown != nullptr, c.bonus > 0);
    if (shown) {
      EXPECT_EQ(shown->get_component<gw::TextMesh>()->text, "+" + std::to_string(c.bonus));
      EXPECT_NEAR(shown->transform().position().y, c.rider_at.y + 1.5f, 1e-4f);
    }
  }
}

}  // namespace

namespace {

// A trail copy that lacks a piece must neither crash the crash nor stay on the bike, where the
// next respawn's copy would pile up beside it.
TEST(BikeCrash, ATrailWithAMissingPieceStillGoes) {
  struct Case {
    const char* what;
    const char* removed;
  };
  for (const Case& c : {Case{"no trail2", "trail2"}, Case{"no trail1", "trail1"}}) {
    SCOPED_TRACE(c.what);
    World w;
    auto* moto = w.add_bike();
    moto->stay = false;
    gw::GameObject* trails = moto->trails.get();
    w.scene().destroy_immediate(trails->find_child(c.removed));
    moto->kill({});
    EXPECT_FALSE(moto->trails);
    EXPECT_TRUE(trails->pending_destroy());
    w.step();
    moto->restart();
    int holders = 0;
    for (auto* ch : moto->object().children())
      if (ch->name() == "rinchi_trails(Clone)") ++holders;
    EXPECT_EQ(holders, 1);
  }
}

// A bike rebuilt while it still rides (the attract demo handed back by a tap rebuilds the run
// without a crash) keeps one trail: the old holder goes with the new one's coming, so repeated
// demos never pile trails on the bike.
TEST(BikeRestart, ARestartWithoutACrashKeepsOneTrail) {
  World w;
  auto* moto = w.add_bike();
  moto->stay = false;
  auto holders = [&] {
    int n = 0;
    for (auto* ch : moto->object().children())
      if (ch->name() == "rinchi_trails(Clone)" && !ch->pending_destroy()) ++n;
    return n;
  };
  ASSERT_EQ(holders(), 1);
  for (int i = 0; i < 3; ++i) {
    moto->restart();
    w.step();
    EXPECT_EQ(holders(), 1) << "restart " << i;
  }
}

}  // namespace

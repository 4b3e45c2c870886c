// The built-in player's choices where the track holds something: it turns onto a skeleton group
// lying on the other diagonal and runs all five over, keeps to its diagonal when the group lies
// on it, rides for a heart only while the chain has room, steers out of an oil slick and around a
// tree standing on its diagonal, keeps out of a rolling stone's flight and rides past a spent one,
// and a way it finds clear through decor stays on offer on every later frame it follows it. Each
// scene starts with the bike riding the first diagonal across a straight path, lays what the player
// must react to where the bike's own forecast says it would be with or without a tap, and lets the
// player ride through it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/autoplay.h"
#include "app/autoplay_planner.h"
#include "app/ride_plan.h"
#include "content/content.h"
#include "hazards/rstone.h"
#include "platform/physics.h"
#include "tests/game/game_fixture.h"

namespace {

using game_test::GameScene;

class PlannerScene {
 public:
  explicit PlannerScene(float start_z = -1) {
    s.launch([&](game::GAME& g) { g.skelet = content::build_skeleton_template(s.scene()); });
    game::GAME& g = s.game();
    g.lava_border = g.Set_lava_border = 6;  // nothing here is about the lava
    // A straight path along the middle, the bike riding across it toward +z.
    const float x0 = bike().object().transform().position().x;
    for (int k = 0; k < game::GAME::kPathPieces; ++k) s.put_piece(k, x0 - 10.0f + k, 0);
    game::motobike& b = bike();
    b.stay = false;
    b.speed = b.NORMALspeed;
    b.move_angle = b.move_to_angle = 45;
    b.object().transform().set_position({x0, 0, start_z});
  }

  game::motobike& bike() { return s.bike(); }
  // Where the bike will be after `seconds`, tapped now or not.
  gw::Vec3 ahead(float seconds, bool tapped) {
    app::BikeForecast f = app::forecast_bike(bike(), seconds, 1.0f / 60.0f, tapped);
    return {f.x, 0, f.z};
  }
  gw::GameObject* lay_skeleton(gw::Vec3 at) {
    at.y = 0.55f;
    return s.scene().instantiate(*s.game().skelet, at, gw::Quat::euler(0, 90, 0), &s.plane(0));
  }
  gw::GameObject* lay_tagged(const char* name, const char* tag, gw::Vec3 at) {
    gw::GameObject* o = s.scene().create(name, &s.plane(0));
    o->set_tag(tag);
    o->transform().set_position(at);
    return o;
  }
  // The built-in player rides `frames` frames; `each` sees every one.
  template <class F>
  void ride(int frames, F each) {
    for (int f = 0; f < frames; ++f) {
      s.engine().input().begin_frame();
      player.feed(s.engine());
      s.engine().step(1.0f / 60.0f);
      each();
    }
  }

  // A trunk the bike would crash into, standing at `at`.
  gw::GameObject* lay_trunk(gw::Vec3 at) {
    gw::GameObject* trunk = lay_tagged("tree(Clone)", "Untagged", at);
    auto* box = trunk->add_component<gw::BoxCollider>();
    box->is_trigger = true;
    box->size = {0.6f, 2, 0.6f};
    box->center = {0, 1, 0};
    return trunk;
  }

  GameScene s;
  app::Autoplay player{1};
};

TEST(AutoplayPlanner, RunsOverEveryFifthSkeletonOfAGroupOnEitherDiagonal) {
  // Either way the group runs on past the edge of the lane the player keeps to on open track.
  struct Case {
    const char* name;
    bool on_the_other_diagonal;
    float start_z;
  } cases[] = {{"on its own diagonal", false, -3}, {"on the other diagonal", true, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlannerScene p(c.start_z);
    std::vector<gw::GameObject*> group;
    for (int i = 0; i < 5; ++i)
      group.push_back(p.lay_skeleton(p.ahead(0.55f + 0.15f * i, c.on_the_other_diagonal)));
    p.ride(90, [] {});
    int left = 0;
    for (gw::GameObject* sk : group) left += sk->get_component<gw::Renderer>()->enabled() ? 1 : 0;
    EXPECT_EQ(left, 0) << "skeletons left standing";
    EXPECT_EQ(p.s.game().stat_cur_skeletons, 5);
    EXPECT_EQ(p.s.game().stat_cur_combo, 1) << "five in a streak";
  }
}

TEST(AutoplayPlanner, RidesForAHeartOnlyWithAFreeSlot) {
  // The heart lies where a tap now would take the bike, far from where its lane goes.
  for (int carried : {0, 1}) {
    SCOPED_TRACE(carried ? "full chain" : "free slot");
    PlannerScene p;
    game::GAME& g = p.s.game();
    g.Spe.lifes = 1;
    for (int i = 0; i < carried; ++i) g.player_hearts.push_back(p.s.scene().create("carried"));
    gw::GameObject* heart =
        p.lay_tagged("heart", "heart", p.ahead(1.0f, true) + gw::Vec3{0, 0.75f, 0});
    app::GoalPlanner planner;
    planner.look(g, p.bike());
    EXPECT_EQ(planner.anything_ahead(), carried == 0) << "a heart it has no room for is no goal";
    p.ride(90, [] {});
    EXPECT_EQ(heart->parent() == nullptr, carried == 0) << "picked up";
  }
}

TEST(AutoplayPlanner, SteersOutOfAnOilSlickOnItsDiagonal) {
  PlannerScene p;
  p.lay_tagged("OIL", "oil", p.ahead(0.6f, false) + gw::Vec3{0, 0.01f, 0});
  float worst_skid = 0;
  p.ride(90, [&] { worst_skid = std::max(worst_skid, p.bike().oil_twist); });
  EXPECT_EQ(worst_skid, 0.0f);
}

TEST(AutoplayPlanner, GoesAroundATreeStandingOnItsDiagonal) {
  // Well inside its lane, where it would ride on without a tap.
  PlannerScene p(-3);
  const gw::Vec3 at = p.ahead(0.5f, false);
  p.lay_trunk(at);
  float nearest = 1e9f;
  p.ride(90, [&] {
    gw::Vec3 b = p.bike().object().transform().position();
    nearest = std::min(nearest, std::hypot(b.x - at.x, b.z - at.z));
  });
  // The trunk's half width, the bike's half width and some room.
  EXPECT_GT(nearest, 0.3f + 0.21f + 0.1f);
}

TEST(AutoplayPlanner, KeepsOutOfAFlyingStonesWayAndRidesPastASpentOne) {
  // A stone does not crash the bike but knocks it onto the other diagonal, a third slower. One in
  // flight lies well off the bike's diagonal now and crosses it where the bike will be; one that
  // has struck already strikes no more, so the bike rides on past it as over open track.
  struct Case {
    const char* name;
    bool spent;
  } cases[] = {{"in flight", false}, {"spent", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlannerScene p(-3);
    const gw::Vec3 meet = p.ahead(0.8f, false);
    gw::GameObject* o = p.s.scene().create("rolling_stone", &p.s.plane(0));
    auto* stone = o->add_component<game::rstone>();
    if (c.spent) {
      stone->hit = true;
      o->transform().set_position(p.ahead(0.5f, false) + gw::Vec3{0, game::rstone::kRestHeight, 0});
    } else {
      // Off the ground and rising, it flies for more than a second, 2.5 units a second across.
      stone->veloc = stone->veloc_go = {0, 0.6f, -2.5f};
      o->transform().set_position(meet + gw::Vec3{0, game::rstone::kRestHeight + 0.15f, 2.0f});
    }
    float nearest = 1e9f, slowest = 1e9f;
    p.ride(90, [&] {
      const gw::Vec3 b = p.bike().object().transform().position();
      const gw::Vec3 at = o->transform().position();
      nearest = std::min(nearest, std::hypot(b.x - at.x, b.z - at.z));
      slowest = std::min(slowest, p.bike().speed);
    });
    if (c.spent) {
      EXPECT_LT(nearest, game::rstone::kStrikeReach) << "rode by it as over open track";
    } else {
      EXPECT_FALSE(stone->hit) << "the stone knocked the bike";
      EXPECT_GT(slowest, 0.9f * p.bike().NORMALspeed);
    }
  }
}

TEST(AutoplayPlanner, AWayFoundClearStaysOnOfferEveryFrameTheBikeFollowsIt) {
  // Trunks on both sides of a narrow corridor make the player weave. Planned again on each frame,
  // the best way it can take (a tap now only once its last tap is far enough back) must never fall
  // short of the horizon by more than the frame gone by while one was clear: the later taps of that
  // way are still on offer. Later taps counted from the frame of the plan made it see a different
  // set of ways each frame, and ways clear for the whole horizon vanished from one frame to the
  // next.
  PlannerScene p(-1);
  p.s.game().lava_border = p.s.game().Set_lava_border = 2.4f;
  const float x0 = p.bike().object().transform().position().x;
  for (auto [x, z] : {std::pair{3.0f, 0.6f},
                      {5.5f, -1.2f},
                      {7.0f, 1.0f},
                      {9.5f, -0.4f},
                      {11.0f, 1.6f},
                      {12.5f, -1.6f}})
    p.lay_trunk({x0 + x, 0, z});
  app::RidePlan plan;
  const float one_frame = 1.0f / 60.0f;
  int frame = 0, last_tap = -1000, taps = 0, lapses = 0, clear_frames = 0;
  float clear_before = 0;
  for (int f = 0; f < 120; ++f) {
    p.s.engine().input().begin_frame();
    p.player.feed(p.s.engine());
    ++frame;
    if (p.player.taps() != taps) last_tap = frame;
    taps = p.player.taps();
    p.s.engine().step(one_frame);
    // What the player will weigh on its next frame.
    plan.look(p.s.game(), p.bike(), 0.9f * p.bike().NORMALspeed * plan.horizon + 1.5f);
    float best = plan.way(p.bike(), false, frame + 1, last_tap).clear;
    if (frame + 1 - last_tap >= plan.min_gap)
      best = std::max(best, plan.way(p.bike(), true, frame + 1, last_tap).clear);
    if (clear_before >= plan.horizon && best < plan.horizon - one_frame - 1e-4f) ++lapses;
    clear_frames += best >= plan.horizon ? 1 : 0;
    clear_before = best;
  }
  EXPECT_GT(clear_frames, 90);
  EXPECT_EQ(lapses, 0);
}

}  // namespace

// The shop's three icon animations, each on its own object: the specials panel's bomb (a bob,
// and a swell and warm glow while `extra` is set), the bobbing extra life, and the counter that
// rests half round and makes one full turn every 7.5 seconds.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "controller/game_types.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/scripted/scripted_services.h"
#include "shop/shop_bomb.h"
#include "shop/shop_counter_rotate.h"
#include "shop/shop_life.h"

namespace {

constexpr float kDt = 1.0f / 60;

struct Icons {
  std::unique_ptr<gw::Engine> engine = std::make_unique<gw::Engine>(gw::scripted_config());
  gw::GameObject* make(const char* name, gw::Vec3 at, float scale) {
    gw::GameObject* o = engine->scene().create(name);
    o->transform().set_local_position(at);
    o->transform().set_local_scale(scale);
    o->add_component<gw::MeshRenderer>();
    return o;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step(kDt);
  }
  double t() const { return engine->time().time_since_start(); }
};

TEST(ShopIcons, TheBombBobsAndGlowsWhileExtraIsSet) {
  for (bool extra : {true, false}) {
    SCOPED_TRACE(extra ? "extra" : "plain");
    Icons w;
    gw::GameObject* o = w.make("bomb", {1, 2, 3}, 0.8f);
    auto* bomb = o->add_component<game::shop_bomb>();
    EXPECT_TRUE(bomb->extra) << "glowing until the shop says otherwise";
    bomb->extra = extra;
    w.frames(37);
    EXPECT_EQ(bomb->start_pos, gw::Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(bomb->sc, 0.8f);
    const double t = w.t();
    EXPECT_NEAR(o->transform().local_position().y, 2 + std::sin(3 * t - 1.25) * 0.075, 1e-5);
    EXPECT_EQ(o->transform().local_position().x, 1);
    const gw::Color tint = o->get_component<gw::Renderer>()->material().tint_color();
    const float s = o->transform().local_scale().x;
    if (extra) {
      EXPECT_NEAR(s, 0.8f * 1.1f + 0.1f * std::sin(8 * t - 120), 1e-5);
      EXPECT_NEAR(tint.r, 0.5f + 0.25f * std::fabs(std::sin(4 * t)), 1e-5);
      EXPECT_NEAR(tint.g, 0.5f - 0.25f * std::fabs(std::sin(5 * t)), 1e-5);
      EXPECT_NEAR(tint.b, 0.5f - 0.25f * std::fabs(std::sin(4 * t)), 1e-5);
    } else {
      EXPECT_FLOAT_EQ(s, 0.8f);
      EXPECT_EQ(tint, gw::Color(0.5f, 0.5f, 0.5f, 1));
    }
  }
}

// The bomb's bob is the life's, 1.25 radians behind and smaller.
TEST(ShopIcons, TheLifeBobsAheadOfTheBomb) {
  Icons w;
  gw::GameObject* life = w.make("life", {0, 1, 0}, 1);
  life->add_component<game::shop_life>();
  gw::GameObject* bomb = w.make("bomb", {0, 1, 0}, 1);
  bomb->add_component<game::shop_bomb>();
  for (int i = 0; i < 5; ++i) {
    w.frames(11);
    const double t = w.t();
    EXPECT_NEAR(life->transform().local_position().y, 1 + std::sin(3 * t) * 0.1, 1e-5);
    EXPECT_NEAR(bomb->transform().local_position().y, 1 + std::sin(3 * (t - 1.25 / 3)) * 0.075,
                1e-5);
  }
}

TEST(ShopIcons, TheCounterRestsHalfRoundAndTurnsOnceEverySevenAndAHalfSeconds) {
  Icons w;
  gw::GameObject* o = w.make("counter", {}, 1);
  auto* c = o->add_component<game::shop_counter_rotate>();
  w.frames(1);
  // Its first frame starts the turn from a full turn back, and eases it by 3 x frame time.
  EXPECT_FLOAT_EQ(c->timer, 7.5f);
  EXPECT_NEAR(c->Y, -360 + 540 * 3 * kDt, 1e-3);
  w.frames(5 * 60);
  EXPECT_NEAR(c->Y, 180, 0.5) << "settled half round";
  EXPECT_NEAR(o->transform().local_euler_angles().y, 180, 0.5);
  // The next turn comes 7.5 seconds after the first: a full turn back, eased away again.
  const int to_turn = static_cast<int>(std::ceil(c->timer / kDt)) + 1;
  w.frames(to_turn);
  EXPECT_LT(c->Y, -100) << "one turn to make";
  EXPECT_GT(c->timer, 7.0f);
  w.frames(5 * 60);
  EXPECT_NEAR(c->Y, 180, 0.5);
}

}  // namespace

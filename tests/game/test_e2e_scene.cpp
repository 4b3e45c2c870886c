// The game scene as built for the controller: the names, tags, children and parts its code
// looks up. A renamed child or a missing collider here would not fail loudly in a ride; it
// would quietly leave a feature without its object.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/field_override.h"
#include "bike/bike_template.h"
#include "bike/motobike.h"
#include "bike/rider_ridja.h"
#include "bike/shadow.h"
#include "content/content.h"
#include "content/skins.h"
#include "controller/game.h"
#include "core/effects.h"
#include "platform/bullet/bullet_physics.h"
#include "platform/engine.h"
#include "platform/scripted/scripted_services.h"

namespace {

class GameScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<gw::Engine>(gw::scripted_config());
    engine_->log().set_quiet(true);
    engine_->set_physics_backend(gw::create_bullet_physics());
    content::build_game_scene(*engine_);
    engine_->step(1.0f / 60.0f);  // first runs: path pieces laid out, bike set up
    game_ = game::find_game(engine_->scene());
    ASSERT_NE(game_, nullptr);
  }
  gw::Scene& scene() { return engine_->scene(); }
  std::unique_ptr<gw::Engine> engine_;
  game::GAME* game_ = nullptr;
};

// --set as the program applies it: the build's copies wait with their creation steps until the
// overrides are in, so the controller loads the chosen skin's bike and leaves the game service
// off throughout; an override of the bike itself, made by that step, follows it. Before, the
// override landed after the creation step: the dump named skin 1 beside the bike of skin 0, and
// the game service was half off (the reset button already hidden for it).
TEST(GameSceneOverrides, CreationStepsSeeTheValuesSetOnTheCommandLine) {
  struct Case {
    std::vector<std::string> sets;
    std::string bike;
    bool reset_button;  // shown only without the game service
  };
  const auto bike_of = [](int skin) { return content::skin_looks().at(skin).name + "(Clone)"; };
  const Case cases[] = {
      {{}, bike_of(0), false},
      {{"GAME.shop.cur_player=2"}, bike_of(2), false},
      {{"GAME.shop.cur_player=1", "GAME.GC_on=false", bike_of(1) + ".motobike.god=true"},
       bike_of(1),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bike);
    gw::Engine engine{gw::EngineConfig{}};
    engine.log().set_quiet(true);
    engine.scene().hold_creation();
    content::build_game_scene(engine);
    std::vector<app::FieldOverride> overrides(c.sets.size());
    for (size_t i = 0; i < c.sets.size(); ++i)
      ASSERT_TRUE(app::parse_override(c.sets[i], &overrides[i]));
    std::string error;
    ASSERT_TRUE(app::apply_overrides(engine.scene(), overrides, &error)) << error;
    engine.step(1.0f / 60.0f);
    game::GAME* game = game::find_game(engine.scene());
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->player);
    EXPECT_EQ(game->player->name(), c.bike);
    EXPECT_EQ(engine.scene().find_all_with_tag("bike").size(), 1u) << "one player bike";
    ASSERT_TRUE(game->btns.btn_reset_score);
    EXPECT_EQ(game->btns.btn_reset_score->active_self(), c.reset_button);
    if (c.sets.size() == 3) {
      EXPECT_TRUE(game::player_bike(*game)->god);
    }
  }
}

TEST_F(GameScene, ControllerObjectsCarryTheNamesAndChildrenItsCodeFinds) {
  auto& g = *game_;
  EXPECT_EQ(g.object().name(), "GAME");
  ASSERT_NE(scene().find("GROUND"), nullptr);
  EXPECT_NE(scene().find("GROUND")->get_component<game::GROUND_zones>(), nullptr);

  ASSERT_EQ(g.gr_planes.size(), 2u);
  for (auto& p : g.gr_planes) {
    ASSERT_TRUE(p);
    EXPECT_EQ(p->tag(), "plate");
    auto* r = p->get_component<gw::MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->material().shader, gw::ShaderKind::Ground);
    EXPECT_NE(p->get_component<gw::BoxCollider>(), nullptr) << "thrown bikes land on it";
  }
  ASSERT_GE(g.zone_color.size(), 5u);
  for (size_t i = 0; i < 5; ++i)
    for (size_t j = i + 1; j < 5; ++j) EXPECT_NE(g.zone_color[i], g.zone_color[j]);

  for (const char* name : {"lava1", "lava2", "lava1_add", "lava2_add"})
    EXPECT_NE(g.gr_lava->find_child(name), nullptr) << name;
  ASSERT_TRUE(g.cam);
  EXPECT_NE(g.cam->find_child("cam_root"), nullptr);
  auto* cam = gw::main_camera(scene());
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->object().name(), "Main Camera");
  EXPECT_TRUE(cam->object().is_descendant_of(g.cam.get()));
  for (auto* o : {&g.sign_left, &g.sign_right, &g.sign_alarm, &g.start_guide, &g.fon, &g.gr_number,
                  &g.cam_hearts, &g.hearts_trail})
    EXPECT_TRUE(*o);
  EXPECT_NE(g.gr_number->get_component<gw::TextMesh>(), nullptr);
  EXPECT_NE(g.cam_hearts->get_component<gw::ParticleEmitter>(), nullptr);
  EXPECT_NE(g.hearts_trail->get_component<gw::ParticleEmitter>(), nullptr);

  // The 40 path pieces and the two lanes along the centre line, each tagged and with a collider
  // for decor to keep away from.
  auto keep_away = scene().find_all_with_tag("path");
  size_t pieces = 0, lanes = 0;
  for (auto* p : keep_away) {
    EXPECT_NE(p->get_component<gw::BoxCollider>(), nullptr);
    if (p->name() == "path(Clone)") ++pieces;
    if (p->name().rfind("centre_lane", 0) == 0) ++lanes;
  }
  EXPECT_EQ(pieces, 40u);
  EXPECT_EQ(lanes, 2u);
  EXPECT_EQ(keep_away.size(), pieces + lanes);

  EXPECT_EQ(g.audio_src.size(), 8u);
  for (auto& s : g.audio_src) EXPECT_TRUE(s);
  EXPECT_TRUE(g.snd.s_crash && g.snd.s_turn_angle && g.snd.s_start_game);
  EXPECT_FALSE(g.music.empty());
  game::F* effects = game::find_effects(scene());
  ASSERT_NE(effects, nullptr);
  EXPECT_TRUE(effects->dirt);
}

TEST_F(GameScene, EverySkinIsACompleteBike) {
  auto& g = *game_;
  ASSERT_GE(g.shop.skin.size(), 1u);
  EXPECT_EQ(g.shop.skin[0].name, "rinchi");
  // The player's bike is a copy of skin 0; the other skins must copy as well as it does.
  for (auto& skin : g.shop.skin) {
    SCOPED_TRACE(skin.name);
    ASSERT_TRUE(skin.go);
    auto* bike = scene().instantiate(*skin.go, {0, 0, -30}, gw::Quat::identity());
    // The copy's references point into the copy, not the template.
    EXPECT_EQ(game::missing_bike_parts(*bike), std::vector<std::string>{});
    auto* engine_sound = bike->get_component<gw::AudioSource>();
    ASSERT_NE(engine_sound, nullptr);
    EXPECT_TRUE(engine_sound->loop && engine_sound->clip);
    EXPECT_FALSE(bike->get_components_in_children<game::shadow>().empty());
  }
  EXPECT_NE(game::player_bike(g)->rider->get_component<game::rider_ridja>(), nullptr)
      << "rinchi's rider somersaults";
}

}  // namespace

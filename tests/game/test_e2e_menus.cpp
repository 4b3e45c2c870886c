// End-to-end through an input script, on the real game scene with real physics: a player starts
// at the title menu, opens the help panel and comes back through the bottom strip, rides, crashes,
// meets the game-over screen, taps through to the next run and rides again.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/input_script.h"
#include "bike/motobike.h"
#include "content/content.h"
#include "core/game.h"
#include "core/stored_settings.h"
#include "platform/bullet/bullet_physics.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/sqlite/sqlite_settings.h"

namespace {

namespace fs = std::filesystem;

struct TempDir {
  fs::path path;
  TempDir() {
    char tmpl[] = "/tmp/gw_e2e_menus_XXXXXX";
    const char* p = mkdtemp(tmpl);
    path = p ? p : "/tmp";
  }
  ~TempDir() {
    std::error_code ec;
    if (path != "/tmp") fs::remove_all(path, ec);
  }
};

// The game as the program runs it headless: a script's events at the start of their frame.
class ScriptedRun {
 public:
  explicit ScriptedRun(const std::string& data_dir) {
    gw::EngineConfig cfg;
    cfg.seed = 7;
    cfg.data_dir = data_dir;
    cfg.open_settings = gw::open_sqlite_settings;
    engine_ = std::make_unique<gw::Engine>(cfg);
    engine_->log().set_quiet(true);
    engine_->set_physics_backend(gw::create_bullet_physics());
    // A player who has closed the sequel's promotion on this version: the title menu shows.
    engine_->settings().set_int(game::stored::promo_key(engine_->app().version()), 0);
    content::build_game_scene(*engine_);
  }

  void load(const std::string& text) {
    std::istringstream in(text);
    std::string error;
    ASSERT_TRUE(app::InputScript::parse(in, "menus", &script_, &error)) << error;
  }
  // Runs up to and including frame `last`.
  void run_to(uint64_t last) {
    for (; frame_ < last; ++frame_) {
      engine_->input().begin_frame();
      script_.apply(frame_ + 1, engine_->input());
      engine_->step(1.0f / 60.0f);
    }
  }
  uint64_t frame() const { return frame_; }

  game::GAME& game() { return *game::find_game(engine_->scene()); }
  game::motobike& bike() { return *game()._moto.get(); }
  // Where a button's collider centre is on the screen, as a script line's "x y".
  std::string at(const gw::ObjRef& button) {
    const gw::Camera& cam = *gw::main_camera(engine_->scene());
    auto* box = button->get_component<gw::BoxCollider>();
    gw::Vec3 c = box ? box->center : gw::Vec3{};
    gw::Vec3 s = cam.world_to_screen_point(button->transform().transform_point(c));
    char out[64];
    std::snprintf(out, sizeof out, "%.4f %.4f", s.x / engine_->input().screen_width(),
                  s.y / engine_->input().screen_height());
    return out;
  }

 private:
  std::unique_ptr<gw::Engine> engine_;
  app::InputScript script_;
  uint64_t frame_ = 0;
};

bool shown(const gw::ObjRef& o) { return o && o->active_in_hierarchy(); }

TEST(E2eMenus, TitleHelpAndBackRideCrashGameOverAndTheNextRun) {
  TempDir dir;
  ScriptedRun run(dir.path.string());
  run.run_to(60);  // the title menu has zoomed in
  game::GAME& g = run.game();
  ASSERT_TRUE(g.menu1 && g.menu2 && g.fon);
  ASSERT_TRUE(shown(g.menu3));
  ASSERT_TRUE(shown(g.btns.btn_help));
  // The script: help, back through the bottom strip, the tap that rides off (then no taps: the
  // bike drifts into the lava), a tap on the game-over screen, and the tap that rides the next
  // run. The two free taps are where the title and game-over screens keep no button.
  const std::string help = run.at(g.btns.btn_help);
  run.load("90 tap " + help + "\n" + "150 tap 0.5 0.08\n" + "210 tap 0.74 0.48\n" +
           "1200 tap 0.5 0.5\n" + "1500 tap 0.74 0.48\n");

  run.run_to(90);
  EXPECT_EQ(g.menu3_offs, -20) << "help at " << help;
  run.run_to(149);
  EXPECT_EQ(g.menu3->transform().local_position().x, -20) << "the help panel is in view";
  EXPECT_TRUE(run.bike().stay) << "the help button does not start the ride";

  run.run_to(150);
  EXPECT_EQ(g.menu3_offs, 0);
  run.run_to(209);
  EXPECT_EQ(g.menu3->transform().local_position().x, 0) << "back at the title panel";
  EXPECT_TRUE(run.bike().stay) << "the bottom strip does not start the ride";

  run.run_to(212);
  EXPECT_FALSE(run.bike().stay) << "riding";
  EXPECT_FALSE(shown(g.menu));

  // Without taps the bike leaves the corridor well within the 16 seconds left before the next tap.
  while (run.bike().rides && run.frame() < 1140) run.run_to(run.frame() + 1);
  ASSERT_FALSE(run.bike().rides) << "crashed by frame " << run.frame();
  run.run_to(1199);
  EXPECT_TRUE(shown(g.menu)) << "the game-over screen";
  EXPECT_TRUE(shown(g.menu1));
  EXPECT_TRUE(shown(g.menu2));
  EXPECT_FALSE(shown(g.menu3));
  EXPECT_EQ(g.menu1->transform().local_position().y, 0) << "slid in";
  EXPECT_EQ(g.menu_size, 1);
  ASSERT_TRUE(g.stat_go_stat);
  EXPECT_NE(g.stat_go_stat->get_component<gw::TextMesh>()->text.find("ZONE "), std::string::npos);

  run.run_to(1201);
  EXPECT_TRUE(shown(g.fon)) << "the tap starts the fade to the next run";
  run.run_to(1499);
  EXPECT_FALSE(shown(g.fon));
  EXPECT_TRUE(run.bike().rides);
  EXPECT_TRUE(run.bike().stay) << "rebuilt, waiting at the start line";
  EXPECT_TRUE(shown(g.menu3)) << "the title menu is back";
  EXPECT_EQ(g.menu1->transform().local_position().y, 55) << "the game-over panels slid away";
  EXPECT_EQ(g.stat_cur_score, 0);

  run.run_to(1502);
  EXPECT_FALSE(run.bike().stay) << "the next ride";
  EXPECT_TRUE(run.bike().rides);
}

}  // namespace

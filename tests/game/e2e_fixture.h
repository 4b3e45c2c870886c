// The game scene as the program builds it, headless on real physics, for the end-to-end tests:
// stepped at 60 frames per second through input scripts whose lines may also answer the outside
// services, with the helpers that turn a button into the script line that taps it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "app/attract_demo.h"
#include "app/input_script.h"
#include "bike/motobike.h"
#include "content/content.h"
#include "controller/game.h"
#include "core/stored_settings.h"
#include "platform/bullet/bullet_physics.h"
#include "platform/desktop_services.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/scripted/scripted_services.h"
#include "platform/sqlite/sqlite_settings.h"

namespace game_test {

// A fresh data folder per test, removed afterwards.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    char tmpl[] = "/tmp/gw_e2e_XXXXXX";
    const char* p = mkdtemp(tmpl);
    path = p ? p : "/tmp";
  }
  ~TempDir() {
    std::error_code ec;
    if (path != "/tmp") std::filesystem::remove_all(path, ec);
  }
};

struct E2eSetup {
  uint64_t seed = gw::EngineConfig{}.seed;
  // Empty: the settings stay in memory; else they are stored in this folder as the program does.
  std::string data_dir;
  // A player who has closed the sequel's promotion on this version: the title menu shows at once.
  bool promotion_seen = true;
  // The title menu's attract demo, fed as the program feeds it.
  bool attract_demo = false;
  // The desktop stand-in's rewarded video, which plays in the window with its own screen, in
  // place of the scripted one (the other services stay scripted).
  bool desktop_video = false;
  // The scripted game service offers a leaderboard screen for the game to draw.
  bool drawn_board = false;
  // The engine's desktop game service (its boards and its screen) in place of the scripted one.
  bool desktop_board = false;
  // Runs on the engine before the scene is built: the place to give the desktop service its
  // boards, to plant settings or to keep the log.
  std::function<void(gw::Engine&)> before_build = nullptr;
};

class E2eGame {
 public:
  explicit E2eGame(const E2eSetup& setup = {}) {
    gw::EngineConfig cfg = gw::scripted_config(&services_);
    if (setup.desktop_video)
      cfg.make_services = [scripted = cfg.make_services](const gw::ServiceContext& context) {
        gw::OutsideServices set = scripted(context);
        set.rewarded_video = nullptr;  // the engine's desktop stand-in
        return set;
      };
    if (setup.desktop_board)
      cfg.make_services = [scripted = cfg.make_services](const gw::ServiceContext& context) {
        gw::OutsideServices set = scripted(context);
        set.game_service = nullptr;  // the engine's desktop one
        return set;
      };
    cfg.seed = setup.seed;
    cfg.data_dir = setup.data_dir;
    if (!setup.data_dir.empty()) cfg.open_settings = gw::open_sqlite_settings;
    engine_ = std::make_unique<gw::Engine>(cfg);
    engine_->log().set_quiet(true);
    if (setup.drawn_board) services_->game.offer_drawn_board();
    engine_->set_physics_backend(gw::create_bullet_physics());
    if (setup.promotion_seen)
      engine_->settings().set_int(game::stored::promo_key(engine_->app().version()), 0);
    if (setup.before_build) setup.before_build(*engine_);
    content::build_game_scene(*engine_);
    if (setup.attract_demo) attract_demo_ = std::make_unique<app::AttractDemo>(setup.seed);
  }

  // Takes `text` as the script from now on (frames numbered from the first frame of the run).
  void load(const std::string& text) {
    std::istringstream in(text);
    std::string error;
    app::InputScript parsed;
    const bool read = app::InputScript::parse(in, "script", &parsed, &error);
    script_ = std::move(parsed);
    ASSERT_TRUE(read) << error;
  }
  // Runs the script up to and including frame `last`, or until the game asks to quit. Focus
  // lines reach the scene as the window's focus changes do.
  void run_to(uint64_t last) {
    while (frame_ < last && !engine_->quit_requested()) {
      ++frame_;
      engine_->input().begin_frame();
      script_.apply(frame_, engine_->input(),
                    [this](bool focused) { engine_->scene().notify_focus(focused); });
      script_.services().deliver(frame_, *services_);
      if (attract_demo_) attract_demo_->feed(*engine_);  // sees the script's input of the frame
      engine_->step(1.0f / 60.0f);
    }
  }
  // Plays `script` alone up to frame `last`.
  void play(const std::string& script, uint64_t last) {
    load(script);
    run_to(last);
  }
  // Plays on without input until `done` holds; false when it did not within `budget` frames.
  template <class P>
  bool play_until(P done, int budget) {
    for (int i = 0; i < budget && !done(); ++i) play("", frame_ + 1);
    return done();
  }

  // Where the middle of `button`'s collider is on the screen, in fractions: "x y".
  std::string spot_of(const gw::ObjRef& button) {
    if (!button) return "";
    const auto* collider = button->get_component<gw::Collider>();
    gw::Vec3 middle = button->transform().transform_point(collider ? collider->center : gw::Vec3{});
    gw::Vec3 s = gw::main_camera(engine_->scene())->world_to_screen_point(middle);
    const gw::Input& in = engine_->input();
    char out[64];
    std::snprintf(out, sizeof out, "%.4f %.4f", s.x / in.screen_width(), s.y / in.screen_height());
    return out;
  }
  // A script line tapping the middle of `button`'s collider in frame `at`.
  std::string tap_on(const gw::ObjRef& button, uint64_t at) {
    EXPECT_TRUE(shown(button));
    if (!button) return "";
    return at_frame(at, "tap " + spot_of(button));
  }
  static std::string at_frame(uint64_t frame, const std::string& event) {
    return std::to_string(frame) + " " + event + "\n";
  }
  static bool shown(const gw::ObjRef& o) { return o && o->active_in_hierarchy(); }

  uint64_t frame_number() const { return frame_; }
  gw::Engine& engine() { return *engine_; }
  game::GAME& game() {
    auto* g = game::find_game(engine_->scene());
    EXPECT_NE(g, nullptr);
    return *g;
  }
  game::motobike& bike() { return *game::player_bike(game()); }
  gw::ScriptedServices& services() { return *services_; }
  // The desktop stand-in's video, with desktop_video; else null.
  gw::DesktopRewardedVideo* desktop_video() {
    return dynamic_cast<gw::DesktopRewardedVideo*>(&engine_->rewarded_video());
  }

 private:
  std::unique_ptr<gw::Engine> engine_;
  gw::ScriptedServices* services_ = nullptr;  // the engine's
  std::unique_ptr<app::AttractDemo> attract_demo_;
  app::InputScript script_;
  uint64_t frame_ = 0;
};

}  // namespace game_test

// A game scene for controller tests, built by the game's content builders (track, lava, camera
// rig, effects and the first skin), overriding only what the tests read: zone colours of pure
// hues, three effect voices with four stand-in clips, and the opening fade already gone.
// Headless, settings in memory (or in the sqlite store of a data folder when given), scripted
// outside services, and no physics backend unless asked
// for: the tap test of buttons casts its ray through the real one (Bullet).
//
// Use: GameScene s; (optionally write s.store() first) s.launch(); then s.frame() / s.tap().
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bike/motobike.h"
#include "content/scene_build.h"
#include "content/skins.h"
#include "controller/game.h"
#include "platform/bullet/bullet_physics.h"
#include "platform/engine.h"
#include "platform/scripted/scripted_services.h"
#include "platform/sqlite/sqlite_settings.h"

namespace game_test {

inline std::vector<gw::Color> test_zone_colors() {
  return {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}};
}

// A stand-in effect: a tenth of a second of silence, told apart by its name.
inline std::shared_ptr<gw::AudioClip> silent_clip(const char* name) {
  auto c = std::make_shared<gw::AudioClip>();
  c->name = name;
  c->samples.assign(4410, 0.0f);
  return c;
}

class GameScene {
 public:
  explicit GameScene(uint64_t seed = 3, const std::string& data_dir = "",
                     bool real_physics = false) {
    gw::EngineConfig cfg = gw::scripted_config(&services_);
    cfg.seed = seed;
    cfg.data_dir = data_dir;
    if (!data_dir.empty()) cfg.open_settings = gw::open_sqlite_settings;  // as the program keeps it
    engine_ = std::make_unique<gw::Engine>(cfg);
    if (real_physics) engine_->set_physics_backend(gw::create_bullet_physics());
    engine_->log().set_quiet(true);
    engine_->log().set_sink([this](gw::LogLevel l, const std::string& line) {
      if (l == gw::LogLevel::Warning) warnings.push_back(line);
    });
  }

  gw::Engine& engine() { return *engine_; }
  // The engine's outside services: answers and what the game asked.
  gw::ScriptedServices& services() { return *services_; }
  gw::Scene& scene() { return engine_->scene(); }
  gw::SettingsStore& store() { return engine_->settings(); }
  game::GAME& game() { return *game_; }
  game::motobike& bike() { return *game::player_bike(*game_); }
  gw::GameObject& plane(int i) { return *game_->gr_planes[i]; }
  gw::GameObject& fade() { return *game_->fon; }
  gw::Color color1(int i) { return material(i).color("_Color1"); }
  gw::Color color2(int i) { return material(i).color("_Color2"); }
  gw::Material& material(int i) { return plane(i).get_component<gw::Renderer>()->material(); }
  std::string label_text() { return game_->gr_number->get_component<gw::TextMesh>()->text; }

  // Builds the scene and lets the controller run its creation and first-run steps (one frame).
  // `tweak` may change designer values before the controller is created.
  template <class F>
  void launch(F tweak) {
    auto& sc = scene();
    // The game's own track, lava, camera rig and effects.
    content::TrackParts track = content::build_track(sc);
    gw::GameObject* lava = content::build_lava(sc);
    content::CameraParts cam = content::build_camera_rig(sc);
    content::EffectParts fx = content::build_effects(sc);
    // The game opens with the fade rising off the start line; the tests start with it gone.
    cam.fade->transform().set_local_position({0, 25, 1.5f});

    // The first skin of the game, without its engine sound.
    auto* bike = content::build_bike_template(sc, content::skin_looks()[0], nullptr);

    auto* tmpl = sc.create_template("GAME");
    auto* g = tmpl->add_component<game::GAME>();
    auto* voices = sc.create("sfx", tmpl);
    for (int i = 0; i < 3; ++i) g->audio_src.push_back(voices->add_component<gw::AudioSource>());
    for (auto* p : track.planes) g->gr_planes.push_back(p);
    g->zone_color = test_zone_colors();
    g->path = track.path;
    g->gr_lava = lava;
    g->cam = cam.rig;
    g->fon = cam.fade;
    g->gr_number = track.zone_label;
    g->start_guide = track.start_guide;
    g->cam_hearts = cam.cam_hearts;
    g->hearts_trail = fx.hearts_trail;
    g->bomb_arrow = fx.bomb_arrow;
    g->sign_left = cam.sign_left;
    g->sign_right = cam.sign_right;
    g->sign_alarm = cam.sign_alarm;
    g->snd.s_turn_angle = clip("turn");
    g->snd.s_start_game = clip("start");
    g->snd.s_menubtn = clip("click");
    g->snd.s_use_heart = clip("heart");
    game::GAME::_skin skin;
    skin.name = "test";
    skin.go = bike;
    g->shop.skin.push_back(skin);
    tweak(*g);
    auto* obj = sc.instantiate(*tmpl);
    obj->set_name("GAME");
    game_ = game::find_game(sc);
    frame();
  }
  void launch() {
    launch([](game::GAME&) {});
  }

  // One frame at 60 per second; `press` puts a tap at (x, y) in screen fractions.
  void frame(bool press = false, float x = 0.75f, float y = 0.5f) {
    auto& in = engine_->input();
    in.begin_frame();
    if (release_pending_) {
      in.release(0);
      release_pending_ = false;
    }
    if (press) {
      in.move_pointer({in.screen_width() * x, in.screen_height() * y});
      in.press(0);
      release_pending_ = true;
    }
    if (key_ != 0) {  // down in this frame only
      in.key_press(key_);
      in.key_release(key_);
      key_ = 0;
    }
    engine_->step(1.0f / 60.0f);
  }
  // One frame in which the device key `code` goes down; with `press`, a tap at (x, y) too.
  void key(int code, bool press = false, float x = 0.75f, float y = 0.5f) {
    key_ = code;
    frame(press, x, y);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void tap(float x = 0.75f, float y = 0.5f) { frame(true, x, y); }

  // Lays a path piece by hand in `slot` at (x, z).
  void put_piece(int slot, float x, float z) {
    game_->paths[slot]->transform().set_position({x, 0, z});
  }

  std::vector<std::string> warnings;

 private:
  static std::shared_ptr<gw::AudioClip> clip(const char* name) { return silent_clip(name); }
  std::unique_ptr<gw::Engine> engine_;
  gw::ScriptedServices* services_ = nullptr;
  game::GAME* game_ = nullptr;
  bool release_pending_ = false;
  int key_ = 0;
};

}  // namespace game_test

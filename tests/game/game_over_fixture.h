// The controller's scene (game_fixture.h) with a stand-in game-over screen and extra-life offer in
// front of the camera: only the objects, texts, colliders and animation states the controller
// reads, at places where a tap can tell them apart. Taps go through the real physics backend,
// which the tap test casts its ray with, and the outside services answer as the test says.
//
// Use: GameOverScene s; s.launch(); set the run's figures; s.crash_to_game_over(); s.tap_on(obj).
#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "game_fixture.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "shop/AdsInitializer.h"

namespace game_test {

inline bool near(gw::Vec3 a, gw::Vec3 b, float eps = 1e-4f) {
  return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps;
}
inline bool same_rotation(gw::Quat a, gw::Quat b) {
  return std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) > 1 - 1e-5f;
}

class GameOverScene : public GameScene {
 public:
  // With a data folder, the settings are kept there as the program keeps them.
  explicit GameOverScene(const std::string& data_dir = "")
      : GameScene(3, data_dir, /*real_physics=*/true) {}

  void launch() {
    GameScene::launch([this](game::GAME& g) { build_screen(g); });
    ads_->G = &game();
  }

  gw::ScriptedRewardedVideo& video() { return services().video; }
  gw::RecordingLinks& links() { return services().links; }

  static gw::TextMesh& text_mesh(gw::GameObject* o) { return *o->get_component<gw::TextMesh>(); }
  static std::string text(const gw::ObjRef& o) { return text_mesh(o.get()).text; }
  static std::string text(gw::GameObject* o) { return text_mesh(o).text; }
  static int font_size(const gw::ObjRef& o) { return text_mesh(o.get()).font_size; }

  // Some voice of the effect pool plays `clip` now.
  bool playing(const std::shared_ptr<gw::AudioClip>& clip) {
    for (auto& s : game().audio_src)
      if (s && s->clip == clip && s->is_playing()) return true;
    return false;
  }

  // Starts the ride, crashes the bike at once and waits until the game-over screen has slid in.
  void crash_to_game_over() {
    tap();
    bike().kill({});
    watch_frames(150);
  }
  // Frames, counting the swishes of the checkpoint offer: a click at pitch 1.5 that starts in a
  // frame in which no tap was made.
  void watch_frames(int n) {
    for (int i = 0; i < n; ++i) {
      frame();
      for (auto& s : game().audio_src) {
        uint64_t& seen = serials_[s.get()];
        if (s->play_serial() != seen && s->clip == game().snd.s_menubtn && s->pitch == 1.5f)
          ++swishes;
        seen = s->play_serial();
      }
    }
  }
  // A tap on the middle of the object as the main camera sees it now.
  void tap_on(gw::GameObject* o) {
    gw::Camera* cam = gw::main_camera(scene());
    gw::Vec3 p = cam->world_to_screen_point(o->transform().position());
    gw::Input& in = engine().input();
    tap(p.x / static_cast<float>(in.screen_width()), p.y / static_cast<float>(in.screen_height()));
  }
  // The player's tap moved on to the next run.
  bool fade_started() { return fade().transform().local_position().y < 0; }

  int swishes = 0;

 private:
  gw::GameObject* make(const char* name, gw::GameObject* parent, gw::Vec3 at) {
    gw::GameObject* o = scene().create(name, parent);
    o->transform().set_local_position(at);
    return o;
  }
  gw::GameObject* button(const char* name, gw::GameObject* parent, gw::Vec3 at, gw::Vec3 size) {
    gw::GameObject* o = make(name, parent, at);
    o->add_component<gw::BoxCollider>()->size = size;
    return o;
  }
  gw::GameObject* label(const char* name, gw::GameObject* parent) {
    gw::GameObject* o = make(name, parent, {});
    o->add_component<gw::TextMesh>();
    return o;
  }

  void build_screen(game::GAME& g) {
    gw::GameObject* camera = &gw::main_camera(scene())->object();
    gw::GameObject* holder = make("menu_holder", camera, {0, 0, 40});
    gw::GameObject* menu = make("menu", holder, {});
    menu->set_active(false);
    g.menu = menu;
    g.menu1 = make("menu1", menu, {0, 55, 2});
    g.menu2 = make("menu2", menu, {0, -60, 2});
    g.menu3 = make("menu3", menu, {0, 0, 2});
    g.stat_go_stat = label("stat_go_stat", g.menu1.get());
    g.stat_go_score = label("stat_go_score", g.menu1.get());
    g.stat_go_max_score = label("stat_go_max_score", g.menu1.get());
    g.stat_go_max_score2 = label("stat_go_max_score2", g.menu1.get());
    g.stat_go_new_score = make("stat_go_new_score", g.menu1.get(), {});
    g.stat_go_old_score = make("stat_go_old_score", g.menu1.get(), {});

    g.FB_shot = button("FB_shot", menu, {0, 0, 0}, {1, 1, 0.1f});
    g.FB_shot->set_active(false);
    g.FB_share = button("FB_share", menu, {7, 9, -3}, {3, 3, 0.1f});
    g.FB_share->set_active(false);
    gw::GameObject* rate = make("btn_rateme", g.menu2.get(), {0, -10, 0});
    button("rateme_face", rate, {}, {4, 2, 0.1f});
    auto* anim = rate->add_component<gw::Animator>();
    for (const char* state : {"none", "Take 001"}) {
      gw::AnimClip clip;
      clip.name = state;
      anim->clips[state] = clip;
    }
    g.btns.btn_rateme = rate;
    gw::GameObject* offer = button("btn_checkpoint", menu, {60, 0.9f, 0.46f}, {3, 2, 0.1f});
    make("offer_icon", offer, {});
    label("offer_title", offer);
    label("offer_detail", offer);
    g.btns.btn_checkpoint = offer;

    gw::GameObject* life = make("life4late_GO", camera, {0, 0, 40});
    button("life_take", life, {0, 5, 0}, {6, 3, 0.1f});
    make("life_label", life, {0, -5, 0});
    life->set_active(false);
    g.life4late_GO = life;

    g.snd.s_new_score = silent_clip("new best");
    g.snd.take_bomb = silent_clip("take bomb");

    ads_ = scene().create("ADS")->add_component<game::AdsInitializer>();
    g.ADS = ads_;
  }

  game::AdsInitializer* ads_ = nullptr;
  std::map<gw::AudioSource*, uint64_t> serials_;
};

}  // namespace game_test

// Plain stand-ins for the screens around the ride in the controller tests: the ride display with
// the pause button as its second child, the pause panel with its score line and switches, the quit
// dialog with its button, a menu, and the promotion overlay. Each button is a small box collider
// under the main camera, standing where a tap at its screen fractions meets it, so the tap test
// (a ray from the camera through the pointer) finds it as it finds the game's own buttons.
// Needs a GameScene with real physics.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/physics.h"
#include "platform/render.h"
#include "tests/game/game_fixture.h"

namespace game_test {

// Where a tap lands, in screen fractions (y from the bottom).
struct Spot {
  float x, y;
};

// Spots no two buttons share; kOpen hits nothing.
inline constexpr Spot kPauseBtn{0.9f, 0.95f}, kSoundSwitch{0.3f, 0.3f}, kMusicSwitch{0.7f, 0.3f},
    kQuitBtn{0.5f, 0.6f}, kPromoClose{0.8f, 0.8f}, kPromoGame{0.5f, 0.4f}, kOpen{0.75f, 0.5f};

class Overlays {
 public:
  explicit Overlays(GameScene& s) : s_(s) {}

  // A panel under the main camera.
  gw::GameObject* panel(const char* name, gw::GameObject* parent = nullptr) {
    return s_.scene().create(name, parent ? parent : &camera().object());
  }
  // A button under `parent`, hit by a tap at `at`.
  gw::GameObject* button(const char* name, gw::GameObject* parent, Spot at) {
    gw::Input& in = s_.engine().input();
    gw::Vec3 p = camera().screen_to_world_point(
        {at.x * in.screen_width(), at.y * in.screen_height(), kDepth});
    gw::GameObject* b = s_.scene().create(name);
    b->transform().set_position(p);
    b->set_parent(parent, true);
    b->add_component<gw::BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
    return b;
  }

  // The ride display, the pause panel and the quit dialog, wired to the controller.
  void build_ride_screens() {
    game::GAME& g = s_.game();
    gw::GameObject* display = panel("ride_display");
    g.skelet_counter = panel("skelet_counter", display);
    button("pause_button", display, kPauseBtn);
    gw::GameObject* pause = panel("pause");
    panel("score_line", pause)->add_component<gw::TextMesh>();
    // Each switch's two looks stand in one place, one shown at a time.
    g.btns.btn_P_sound = button("P_sound", pause, kSoundSwitch);
    g.btns.btn_P_nosound = button("P_nosound", pause, kSoundSwitch);
    g.btns.btn_P_music = button("P_music", pause, kMusicSwitch);
    g.btns.btn_P_nomusic = button("P_nomusic", pause, kMusicSwitch);
    pause->set_active(false);
    g._pause = pause;
    gw::GameObject* quit = panel("quit_dialog");
    button("quit_button", quit, kQuitBtn);
    quit->set_active(false);
    g.Queting = quit;
    g.menu = panel("menu");
    g.menu3 = panel("menu3", g.menu.get());
  }
  gw::GameObject* display() { return s_.game().skelet_counter->parent(); }
  std::string score_line() {
    return s_.game()._pause->child(0)->get_component<gw::TextMesh>()->text;
  }

  // The promotion overlay with a picture on link `promoted` (-1: none), before the controller is
  // created; call from GameScene::launch's tweak. The picture grows in along a straight line.
  void build_promotion(game::GAME& g, int promoted = 0) {
    auto* links = s_.scene().create("WEBLINKS")->add_component<game::web_links_controller>();
    game::web_link sequel;
    sequel.name = "grimwheel2";
    sequel.android_link = "https://sequel.example";
    sequel.tex2D = gw::Texture::make("promo", 2, 2);
    links->links.push_back(sequel);
    links->currtent_promo = promoted;
    g.WEBLINKS = links;
    g.promoMAT = std::make_shared<gw::Material>();
    g.promo_show = gw::FloatCurve::linear(0, 0, 1, 1);
    gw::GameObject* overlay = panel("promo");
    gw::GameObject* content = panel("promo_content", overlay);
    g.btns.btn_gw2_promo_close = button("promo_close", content, kPromoClose);
    g.btns.btn_gw2_promo_game = button("promo_game", content, kPromoGame);
    content->set_active(false);
    g.btn_gw2_promo = overlay;
    g.btn_gw2_promo_content = content;
    g.btn_gw2_loading = panel("promo_loading", overlay);
    g.btns.btn_sound = panel("sound_on");
    g.btns.btn_nosound = panel("sound_off");
    g.btns.btn_noadv = panel("music_on");
    g.btns.btn_story = panel("music_off");
  }

 private:
  static constexpr float kDepth = 5;  // in front of the camera, as the menus stand
  gw::Camera& camera() { return *gw::main_camera(s_.scene()); }
  GameScene& s_;
};

// The effects started since `mark()`: clip name and volume, in the pool's order of use.
class EffectLog {
 public:
  explicit EffectLog(game::GAME& g) : g_(g) { mark(); }
  void mark() {
    serials_.clear();
    for (auto& src : g_.audio_src) serials_.push_back(src ? src->play_serial() : 0);
  }
  struct Played {
    std::string clip;
    float volume;
  };
  std::vector<Played> since() const {
    std::vector<Played> out;
    for (size_t i = 0; i < g_.audio_src.size() && i < serials_.size(); ++i) {
      gw::AudioSource* src = g_.audio_src[i].get();
      if (src && src->play_serial() != serials_[i])
        out.push_back({src->clip ? src->clip->name : "", src->volume});
    }
    return out;
  }

 private:
  game::GAME& g_;
  std::vector<uint64_t> serials_;
};

}  // namespace game_test

// The controller's scene (game_fixture.h) with real physics and a stand-in title menu laid out for
// taps: the menu root on the main camera, the title panel with every title button a small box at a
// place of its own, the game-over panels, the tap-to-play label, the restart label, the ride
// display and the music player.
//
// Use: Title t; t.tap("help"); t.s.frame(); read t.game() and the panels.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/content.h"
#include "game_fixture.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace game_test {

inline constexpr float kButtonDepth = 5;               // in front of the camera
inline constexpr float kFreeX = 0.75f, kFreeY = 0.5f;  // a point no button covers
inline constexpr float kBottomY = 0.1f;                // inside the bottom strip

// Where each title button stands on the screen (fractions, y from the bottom). The two faces of
// each switch share a place, as they do in the game.
struct Place {
  gw::ObjRef game::GAME::Menu_btns::*button;
  const char* name;
  float x, y;
};
inline const Place kPlaces[] = {
    {&game::GAME::Menu_btns::btn_tolvex_site_link, "site", 0.45f, 0.9f},
    {&game::GAME::Menu_btns::btn_reset_score, "reset", 0.6f, 0.9f},
    {&game::GAME::Menu_btns::btn_grimwheel2_link, "sequel", 0.75f, 0.9f},
    {&game::GAME::Menu_btns::btn_help, "help", 0.9f, 0.9f},
    {&game::GAME::Menu_btns::btn_rating, "rating", 0.45f, 0.75f},
    {&game::GAME::Menu_btns::btn_awards, "shop", 0.6f, 0.75f},
    {&game::GAME::Menu_btns::btn_sound, "sound", 0.75f, 0.75f},
    {&game::GAME::Menu_btns::btn_nosound, "nosound", 0.75f, 0.75f},
    {&game::GAME::Menu_btns::btn_noadv, "music", 0.9f, 0.75f},
    {&game::GAME::Menu_btns::btn_story, "nomusic", 0.9f, 0.75f},
};

class Title {
 public:
  explicit Title(bool launch_now = true) : s(3, "", true) {
    if (launch_now) launch();
  }

  void launch() {
    s.launch([this](game::GAME& g) {
      gw::Scene& sc = s.scene();
      camera = &gw::main_camera(sc)->object();
      menu = sc.create("menu", camera);
      menu->set_active(false);
      menu1 = sc.create("menu1", menu);
      menu2 = sc.create("menu2", menu);
      menu3 = sc.create("menu3", menu);
      menu3->transform().set_local_position({0, 0, 2});
      g.menu = menu;
      g.menu1 = menu1;
      g.menu2 = menu2;
      g.menu3 = menu3;
      for (const Place& p : kPlaces) {
        gw::GameObject* b = sc.create(p.name, menu3);
        b->add_component<gw::BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
        put(*b, p.x, p.y);
        g.btns.*p.button = b;
        buttons[p.name] = b;
      }
      label = sc.create("tap_to_play", menu3);
      label->add_component<gw::TextMesh>();
      g.btns.btn_play_checkpoint = label;
      display = sc.create("ride_display", camera);
      g.skelet_counter = sc.create("skelet_counter", display);
      g.restart_from_start = sc.create("restart_from_start", camera);
      g.restart_from_start->add_component<gw::MeshRenderer>();
      g.stat_go_stat = sc.create("stats", menu1);
      g.stat_go_stat->add_component<gw::TextMesh>();
      auto best = sc.create("best", menu1);
      best->add_component<gw::TextMesh>();
      g.stat_go_max_score = best;
      auto best2 = sc.create("best2", menu2);
      best2->add_component<gw::TextMesh>();
      g.stat_go_max_score2 = best2;
      g.object().add_component<gw::AudioSource>();  // the music player
      g.GC_on = false;                              // keeps the reset button shown; set again below
      if (more) more(g);
    });
    game().GC_on = true;
    game().WEBLINKS = content::build_web_links(s.engine());  // the links and their addresses
    content::build_service_objects(s.engine(), game());      // the rewarded videos
    s.frames(40);  // the zoom of the first showing is over
  }

  // Moves a button to a point of the screen, at the button depth.
  void put(gw::GameObject& b, float x, float y) {
    gw::Camera& cam = *gw::main_camera(s.scene());
    gw::Input& in = s.engine().input();
    b.transform().set_position(
        cam.screen_to_world_point({in.screen_width() * x, in.screen_height() * y, kButtonDepth}));
  }
  void tap(const std::string& name) {
    for (const Place& p : kPlaces)
      if (name == p.name) return s.tap(p.x, p.y);
    ADD_FAILURE() << "no button " << name;
  }

  game::GAME& game() { return s.game(); }
  // The voice of the last effect played.
  gw::AudioSource& last_voice() { return *game().audio_src[game().cur_audio_src].get(); }
  bool ride_started() { return !s.bike().stay; }
  std::vector<std::string>& opened() { return s.services().links.opened; }
  int leaderboard_screens() { return s.services().game.leaderboard_screens; }

  game_test::GameScene s;
  // More designer values, set after the title's own and before the controller is created (for a
  // fixture built on this one).
  std::function<void(game::GAME&)> more;
  gw::GameObject *camera = nullptr, *menu = nullptr, *menu1 = nullptr, *menu2 = nullptr,
                 *menu3 = nullptr, *label = nullptr, *display = nullptr;
  std::map<std::string, gw::GameObject*> buttons;
};

}  // namespace game_test

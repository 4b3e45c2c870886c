// The title menu's stand-in (title_fixture.h) with a stand-in shop laid out for taps, in front of
// the camera: the list's holder, whose buttons stand on the left of the screen, the preview's
// place, the earn buttons (small boxes on the right), the notices, the specials panel with its
// bomb icon, the badge on the shop button, and `skins` skins (copies of the first skin's bike)
// with the zones of kZones. The rewarded videos are the scripted ones (none ready until told).
//
// Use: Shop t(7); t.open(); t.tap_on(t.skin_button(1)); read t.game().shop.
#pragma once

#include <string>
#include <vector>

#include "shop/shop_bomb.h"
#include "shop/shop_layout.h"
#include "title_fixture.h"

namespace game_test {

// Zones of the skins, in list order: the first needs none, as the game's does.
inline const int kZones[] = {0, 10, 20, 0, 5, 30, 40, 50, 60, 70};

class Shop : public Title {
 public:
  static constexpr float kDepth = 10;  // of the shop's stand-ins in front of the camera
  // The list's holder stands so that a button at rest is this far left of the screen's middle.
  static constexpr float kListX = -1.8f;

  explicit Shop(int skins = 3, std::function<void(game::GAME&)> before = {},
                std::function<void(GameScene&)> store = {})
      : Title(false) {
    if (store) store(s);
    more = [this, skins, before](game::GAME& g) {
      build(g, skins);
      if (before) before(g);
    };
    launch();
  }

  // Taps the title's shop button and lets the list settle.
  void open() {
    tap("shop");
    s.frames(20);
  }
  void video_ready(bool ready) { s.services().video.set_ready(ready); }

  gw::GameObject* skin_button(int k) { return game().shop.buttons[k].get(); }
  gw::GameObject* special_button(int k) { return game().shop.spec_buttons[k].get(); }
  // Where an object stands on the screen, in fractions (y from the bottom).
  gw::Vec2 spot(const gw::GameObject& o) {
    gw::Vec3 p = gw::main_camera(s.scene())->world_to_screen_point(o.transform().position());
    gw::Input& in = s.engine().input();
    return {p.x / in.screen_width(), p.y / in.screen_height()};
  }
  void tap_on(const gw::GameObject* o) {
    ASSERT_NE(o, nullptr);
    gw::Vec2 p = spot(*o);
    s.tap(p.x, p.y);
    s.frame();  // the release, where a list button takes its tap
    s.frame();  // the steps before the list's see the choice
  }
  // The pointer's own frames, for presses that move: each is one frame.
  void pointer_frame(float x, float y, int press = 0) {
    gw::Input& in = s.engine().input();
    in.begin_frame();
    in.move_pointer({in.screen_width() * x, in.screen_height() * y});
    if (press > 0) in.press(0);
    if (press < 0) in.release(0);
    s.engine().step(1.0f / 60.0f);
  }
  // Screen fractions of height that move the list by `offset` in one frame while a press lasts.
  float height_for_offset(float offset) {
    gw::Camera& cam = *gw::main_camera(s.scene());
    gw::Input& in = s.engine().input();
    const float h = static_cast<float>(in.screen_height());
    gw::Vec3 a = cam.screen_to_world_point({in.screen_width() * 0.5f, h * 0.5f, 25});
    gw::Vec3 b = cam.screen_to_world_point({in.screen_width() * 0.5f, h * 0.5f + 1, 25});
    const float per_pixel = (b.y - a.y) * (1.0f / 60.0f) * 75;  // list units per pixel
    return offset / per_pixel / h;
  }
  gw::GameObject* badge() { return game().btns.btn_awards->child(1); }
  // The text a child shows: its own, or the first under it.
  std::string text_of(const gw::ObjRef& o, int child) {
    auto* t = o->child(child)->get_component_in_children<gw::TextMesh>(true);
    return t ? t->text : "";
  }

  gw::GameObject *list_frame = nullptr, *place = nullptr;

 private:
  gw::GameObject* box(const char* name, gw::GameObject* parent, gw::Vec3 at, gw::Vec3 size) {
    gw::GameObject* o = s.scene().create(name, parent);
    o->transform().set_local_position(at);
    o->add_component<gw::BoxCollider>()->size = size;
    return o;
  }
  gw::GameObject* texts(const char* name, gw::GameObject* parent, int count) {
    gw::GameObject* o = s.scene().create(name, parent);
    for (int i = 0; i < count; ++i) s.scene().create("text", o)->add_component<gw::TextMesh>();
    return o;
  }

  void build(game::GAME& g, int skins) {
    gw::Scene& sc = s.scene();
    auto& shop = g.shop;
    shop.skin.resize(1);
    for (int k = 1; k < skins; ++k) {
      game::GAME::_skin skin = shop.skin[0];
      skin.name = "skin" + std::to_string(k);
      skin.zone_offset = kZones[k];
      shop.skin.push_back(skin);
    }
    // The template: label, lock and in-use marks; a collider and a tinted face.
    gw::GameObject* button = sc.create_template("shop_button");
    button->add_component<gw::MeshRenderer>();
    button->add_component<gw::BoxCollider>()->size = {2.0f, 1.0f, 0.2f};
    sc.create("label", button)->add_component<gw::TextMesh>();
    sc.create("lock", button)->add_component<gw::MeshRenderer>();
    sc.create("in_use", button)->add_component<gw::MeshRenderer>();
    shop.button = button;
    shop.spec_buttons.assign(2, gw::ObjRef());
    list_frame = sc.create("list_frame", camera);
    list_frame->transform().set_local_position({-game::shop_layout::kRestX + kListX, 0, kDepth});
    shop.button_place = sc.create("button_place", list_frame);
    place = sc.create("place", camera);
    place->transform().set_local_position({1.2f, 2.5f, kDepth});
    shop.player_place = place;
    shop.get_new_hero = box("get_new_hero", camera, {1.5f, -2.0f, kDepth}, {1.2f, 0.8f, 0.2f});
    shop.get_new_hero->set_active(false);  // the start-up leaves it as the content has it
    shop.get_new_upgrade =
        box("get_new_upgrade", camera, {1.5f, -3.4f, kDepth}, {1.2f, 0.8f, 0.2f});
    shop.no_ad = sc.create("no_ad", camera);
    shop.no_zone = texts("no_zone", camera, 2);
    gw::GameObject* special = texts("special", camera, 2);
    gw::GameObject* bomb = sc.create("bomb", special);
    bomb->add_component<gw::MeshRenderer>();
    bomb->add_component<game::shop_bomb>();
    shop.special = special;
    gw::GameObject* awards = g.btns.btn_awards.get();
    sc.create("icon", awards);
    texts("badge", awards, 1)->set_active(false);
  }
};

}  // namespace game_test

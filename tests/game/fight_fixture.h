// A small boss-fight world on top of the bike tests' world: the player's bike standing still at
// the origin heading +x, the game's boss bike and bomb templates, a ground plane that is the
// newest one (GO_obj) and the score label. The controller's own frame step stays off: tests call
// control_boss and the bomb rules themselves.
#pragma once

#include "bike_fixture.h"
#include "content/scene_build.h"
#include "content/template_boss.h"
#include "enemies/bomb.h"

namespace fight_test {

struct FightWorld {
  FightWorld() {
    game::GAME& g = *w.game;
    g.lava_border = 6;
    player = w.add_bike();
    still(*player);
    plane = w.scene().create("gr_plane");
    plane->set_tag("plate");
    g.GO_obj = plane;
    g.bomb_source = content::build_bomb_template(w.scene());
    g.boss_score = content::build_score_label(w.scene());
  }

  // A bike that rides on the spot, heading +x.
  static void still(game::motobike& m) {
    m.NORMALspeed = 0;
    m.speed = 0;
    m.stay = false;
    m.move_angle = m.move_to_angle = 90;
    m.transform().set_euler_angles({0, 90, 0});
  }

  // The game's boss at `at`, riding on the spot, with or without its big head.
  game::motobike* add_boss(gw::Vec3 at, bool big_head) {
    gw::GameObject* t = content::build_boss_template(w.scene(), nullptr);
    gw::GameObject* b = w.scene().instantiate(*t, at, gw::Quat::euler(0, 90, 0));
    w.game->boss = b;
    auto* m = b->get_component<game::motobike>();
    m->god = true;
    w.step();  // first run
    still(*m);
    m->big_head = big_head;
    return m;
  }

  // A bomb copied from the game's template onto the plane at `at`; it first runs at the next
  // step.
  game::bomb* lay_bomb(gw::Vec3 at, gw::GameObject* target) {
    gw::GameObject* o =
        w.scene().instantiate(*w.game->bomb_source, at, gw::Quat::identity(), plane);
    auto* b = o->get_component<game::bomb>();
    b->hit_npc = target;
    b->pos_z = at.z;
    return b;
  }

  bike_test::World w;
  game::motobike* player = nullptr;
  gw::GameObject* plane = nullptr;
};

}  // namespace fight_test

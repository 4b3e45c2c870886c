// Bombs the player carries: the timer of a carried bomb, run in the player step, and the throw on
// a tap. A bomb held for 4 seconds goes off in the bike's hands; a tap in the first second of
// holding is not taken at all, so it neither throws nor turns the bike.
#include "bike/motobike.h"
#include "enemies/bomb.h"
#include "enemies/game_enemies.h"
#include "platform/scene.h"

namespace game {

namespace {
constexpr float kHeldFuse = 4;    // seconds a carried bomb lasts
constexpr float kThrowGuard = 1;  // seconds of holding before a tap throws
}  // namespace

void GameEnemies::control_player_bomb() {
  motobike& m = *player_bike(*this);
  if (!m.bomb) {
    player_take_bomb = 0;
    return;
  }
  if (player_take_bomb < kHeldFuse) {
    player_take_bomb += time().delta_time();
    return;
  }
  // Held too long. A carrying bike is immune to crashes, so the bomb is let go first.
  gw::ObjRef held = m.bomb;
  held->set_parent(GO_obj.get(), true);
  m.bomb.reset();
  if (auto* b = held->get_component<bomb>()) {
    b->hit_npc = player;
    b->_bang();
  }
  m.kill({});
}

bool GameEnemies::player_throw_bomb() {
  motobike& m = *player_bike(*this);
  if (!m.bomb || m.stay || player_take_bomb < kThrowGuard) return false;
  gw::ObjRef thrown = m.bomb;
  thrown->set_parent(GO_obj.get(), true);
  if (auto* b = thrown->get_component<bomb>()) {
    // The aiming arrow swings within 45 degrees either side of straight ahead; its yaw, as the
    // engine reports it (0 to 360), is the bomb's heading less 90.
    b->pos_z = bomb_arrow ? bomb_arrow->transform().euler_angles().y : 0;
    b->hit_npc = boss;
  }
  m.bomb.reset();
  m.move_to_angle += 90;
  s_play(snd.drop_bomb);
  return true;
}

}  // namespace game

// The player on the ride: the bike and its object, invulnerability, the spare lives and their
// display, the bought specials, and the bomb the player carries with its aiming arrow.
#pragma once

#include <vector>

#include "core/ride_bike.h"
#include "platform/fields.h"
#include "platform/ref.h"

namespace game {

struct PlayerState {
  // The bought specials.
  struct Specials {
    bool megabomb = false;  // every bomb picked up becomes a mega bomb
    int lifes = 1;          // spare lives (hearts) the player can carry at once
  };
  gw::ObjRef player;
  gw::CompRef<RideBike> _moto;
  bool god_on = false;
  std::vector<gw::ObjRef> player_hearts;
  gw::ObjRef cam_hearts;
  gw::ObjRef hearts_trail;
  Specials Spe;
  float player_take_bomb = 0;
  gw::ObjRef bomb_arrow;

  void visit_player_fields(gw::FieldVisitor& v);
};

}  // namespace game

// The boss of every few zones: the boss bike on the track, its templates and the series of bombs
// it drops. The steps are the controller's (boss.cpp); the bike and the bombs read it through
// feature_state<BossState>().
#pragma once

#include "platform/fields.h"
#include "platform/ref.h"

namespace game {

struct BossState {
  gw::ObjRef boss;
  gw::ObjRef boss_source;
  gw::ObjRef bomb_source;
  float boss_b_timer = 0;
  int boss_b_count = 3;
  float boss_flag = 0;
  bool test_boss_mode = false;

  void visit_boss_fields(gw::FieldVisitor& v);
};

}  // namespace game

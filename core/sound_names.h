// The effect sounds of the game, in one list: the controller's sound record, its field list (the
// copy, the state dump, --set) and the synthesized sound bank are all expanded from it, so a
// sound added here reaches all of them at once.
//
// GW_EFFECT_SOUNDS(X) calls X(name, maker) once per sound, in the order the fields are listed:
// `name` names the clip in the sound record and the bank ("snd.<name>" in the dump), `maker` is
// the function of the bank's recipes that synthesizes it.
#pragma once

// clang-format off
#define GW_EFFECT_SOUNDS(X)                                                              \
  X(s_menubtn, menu_button)     /* button click */                                       \
  X(s_start_game, start_game)   /* a ride starts, the game resumes */                    \
  X(s_turn_angle, turn_angle)   /* a steering tap: short swish */                        \
  X(s_take_heart, take_heart)   /* picking up a heart */                                 \
  X(s_crash, crash)             /* the bike crashes */                                   \
  X(s_use_heart, use_heart)     /* a spare life revives the bike */                      \
  X(s_new_score, new_score)     /* a new best score */                                   \
  X(s_bang, bang)               /* a bomb explodes */                                    \
  X(s_bangX2, bang_x2)          /* a mega bomb explodes */                               \
  X(s_meteorit, meteorite)      /* a meteorite falls and strikes */                      \
  X(s_ice_up, ice_up)           /* ice spikes rise */                                    \
  X(hit_skelet, hit_skeleton)   /* a skeleton run over (rising pitch along a combo) */   \
  X(combo, combo)               /* a combo completed */                                  \
  X(take_bomb, take_bomb)       /* a bomb picked up */                                   \
  X(drop_bomb, drop_bomb)       /* a bomb dropped */                                     \
  X(oil, oil)                   /* the bike drives into oil */
// clang-format on

#include <future>
#include <system_error>

#include "content/synth.h"

namespace content {

SoundBank make_sound_bank() {
  // The tunes are the long part of the work: they render on their own threads while the effects
  // render here. Each clip depends only on its own fixed seeds, so the result is the same.
  std::vector<std::future<Clip>> tunes;
  for (int i = 0; i < sounds::kMusicTracks; ++i) {
    try {
      tunes.push_back(std::async(std::launch::async, [i] { return sounds::music(i); }));
    } catch (const std::system_error&) {  // no thread to be had: render it here instead
      tunes.push_back(std::async(std::launch::deferred, [i] { return sounds::music(i); }));
    }
  }
  SoundBank b;
  b.s_menubtn = sounds::menu_button();
  b.s_start_game = sounds::start_game();
  b.s_turn_angle = sounds::turn_angle();
  b.s_take_heart = sounds::take_heart();
  b.s_crash = sounds::crash();
  b.s_use_heart = sounds::use_heart();
  b.s_new_score = sounds::new_score();
  b.s_bang = sounds::bang();
  b.s_bangX2 = sounds::bang_x2();
  b.s_meteorit = sounds::meteorite();
  b.s_ice_up = sounds::ice_up();
  b.hit_skelet = sounds::hit_skeleton();
  b.combo = sounds::combo();
  b.take_bomb = sounds::take_bomb();
  b.drop_bomb = sounds::drop_bomb();
  b.oil = sounds::oil();
  b.engine_loop = sounds::engine_loop();
  for (auto& t : tunes) b.music.push_back(t.get());
  return b;
}

std::vector<std::pair<std::string, Clip>> SoundBank::all() const {
  std::vector<std::pair<std::string, Clip>> out = {{"s_menubtn", s_menubtn},
                                                   {"s_start_game", s_start_game},
                                                   {"s_turn_angle", s_turn_angle},
                                                   {"s_take_heart", s_take_heart},
                                                   {"s_crash", s_crash},
                                                   {"s_use_heart", s_use_heart},
                                                   {"s_new_score", s_new_score},
                                                   {"s_bang", s_bang},
                                                   {"s_bangX2", s_bangX2},
                                                   {"s_meteorit", s_meteorit},
                                                   {"s_ice_up", s_ice_up},
                                                   {"hit_skelet", hit_skelet},
                                                   {"combo", combo},
                                                   {"take_bomb", take_bomb},
                                                   {"drop_bomb", drop_bomb},
                                                   {"oil", oil},
                                                   {"engine_loop", engine_loop}};
  for (auto& m : music) out.emplace_back(m ? m->name : std::string(), m);
  return out;
}

}  // namespace content

#include <future>
#include <system_error>

#include "content/synth.h"

namespace content {

const SoundBank& shared_sound_bank() {
  static const SoundBank bank = make_sound_bank();
  return bank;
}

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
#define GW_MAKE_SOUND(name, maker) b.name = sounds::maker();
  GW_EFFECT_SOUNDS(GW_MAKE_SOUND)
#undef GW_MAKE_SOUND
  b.engine_loop = sounds::engine_loop();
  for (auto& t : tunes) b.music.push_back(t.get());
  return b;
}

std::vector<std::pair<std::string, Clip>> SoundBank::all() const {
  std::vector<std::pair<std::string, Clip>> out;
#define GW_LIST_SOUND(name, maker) out.emplace_back(#name, name);
  GW_EFFECT_SOUNDS(GW_LIST_SOUND)
#undef GW_LIST_SOUND
  out.emplace_back("engine_loop", engine_loop);
  for (auto& m : music) out.emplace_back(m ? m->name : std::string(), m);
  return out;
}

}  // namespace content

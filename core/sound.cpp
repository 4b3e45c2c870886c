#include "core/sound.h"

#include "platform/audio.h"
#include "platform/scene.h"

namespace game {

void sound::on_frame() {
  auto* source = get_component<gw::AudioSource>();
  // No source at all counts as finished: nothing would ever be heard from the object.
  if (!source || !source->is_playing()) scene().destroy(&object());
}

}  // namespace game

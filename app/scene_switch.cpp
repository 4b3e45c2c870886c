/*
 * Creation is held from before the first build until after a possible fallback build, so one
 * release covers whichever scene was built last.
 */
#include "app/scene_switch.h"

#include "content/content.h"
#include "platform/engine.h"

namespace app {

bool switch_scene(gw::Engine& engine, const std::string& next, std::string* current) {
  engine.clear_scene();
  engine.scene().hold_creation();
  bool built = content::build_scene(engine, next);
  // `*current` changes only on success, because the fallback below still builds from it.
  if (built) {
    *current = next;
  } else {
    engine.log().warning("grimwheel: no scene '" + next + "', staying in " + *current);
    content::build_scene(engine, *current);
  }
  engine.scene().release_creation();
  engine.log().info("grimwheel: scene " + *current);
  return built;
}

}  // namespace app

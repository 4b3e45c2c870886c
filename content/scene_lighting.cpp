// Light and air of the ride: a low warm sun from behind the camera's usual side, a violet
// ambient, and a dusk haze that swallows the track ahead.
#include "content/palette.h"
#include "content/scene_build.h"

namespace content {

void setup_lighting(gw::Engine& engine) {
  auto& rs = engine.render_settings();
  rs.light_direction = gw::Vec3{0.45f, -1.0f, 0.25f}.normalized();
  rs.light_color = palette::kLight;
  rs.ambient = palette::kAmbient;
  rs.fog = true;
  rs.fog_color = palette::kFog;
  rs.fog_start = 26;
  rs.fog_end = 62;
}

}  // namespace content

#include "app/autoplay.h"

namespace app {

void Autoplay::feed(gw::Engine&) { ++frame_; }

}  // namespace app

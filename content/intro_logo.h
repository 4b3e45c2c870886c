// The game's logo, painted in code: "GRIMWHEEL" in slanted block letters of molten rock (white-hot
// at the top, cooling to deep red at the foot, with drips of lava hanging from them), a dark
// crust outline and a warm glow around it, on a transparent ground.
#pragma once

#include <memory>

#include "platform/render.h"

namespace content {

// Width over height of the picture; the logo's quad is laid out to match.
constexpr float kIntroLogoAspect = 4.0f;

std::shared_ptr<gw::Texture> intro_logo_picture();

}  // namespace content

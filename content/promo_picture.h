// The sequel's promotion picture, painted in code: a rider leaping a lava road in front of a
// low striped sun between volcanoes, under a dusk sky. Same picture on every launch.
#pragma once

#include <memory>

#include "platform/render.h"

namespace content {

// Width over height of the picture; the overlay's quad is laid out to match.
constexpr float kPromoPictureAspect = 4.0f / 5.0f;

std::shared_ptr<gw::Texture> sequel_promo_picture();

}  // namespace content

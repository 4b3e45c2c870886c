// The bike's looks by shape: the body (one lit mesh in the bike's frame), the self-lit parts
// (lamps and glowing accents, one unlit mesh) and the wheels. The bike faces +z in its own
// frame; the wheels turn about x on the axles every skin shares (skin_parts.h).
#pragma once

#include <memory>

#include "content/skin_parts.h"
#include "content/skins.h"

namespace content::bike_bodies {

using skin_parts::Parts;

struct BodyParts {
  Parts body;   // lit, in the skin's colours
  Parts lamps;  // unlit: head and tail light first, then glowing accents
};

BodyParts body_parts(const SkinLook& look);
// A wheel around its own origin, axis along x.
std::shared_ptr<gw::Mesh> wheel_mesh(const SkinLook& look);
// Where the rider's right hand holds the bar, in the bike's frame (the left is mirrored).
gw::Vec3 right_grip(BikeShape shape);

// The shapes, one function each (bike_shapes_road.cpp, bike_shapes_wild.cpp).
BodyParts roadster(const SkinLook& look);
BodyParts scrambler(const SkinLook& look);
BodyParts chopper(const SkinLook& look);
BodyParts bruiser(const SkinLook& look);
BodyParts crystal(const SkinLook& look);
BodyParts sport(const SkinLook& look);
BodyParts bone(const SkinLook& look);

// The first skin's head and tail light.
void roadster_lamps(Parts& lamps, const SkinLook& look);

}  // namespace content::bike_bodies

// The skins in shop order, each earned from a farther zone than the one before: a look of its own
// (bike, rider, trail) on the same bike underneath.
#include "content/skins.h"

namespace content {

namespace {

// The first skin, what a new player rides: a crimson roadster, a bone-white helmet, a rider who
// somersaults onto the path when thrown, a red streak.
SkinLook rinchi() {
  SkinLook r;
  r.name = "rinchi";
  r.mark = {0.86f, 0.16f, 0.16f, 1};
  r.mark_rim = {0.97f, 0.93f, 0.82f, 1};
  r.zone_offset = 0;
  r.frame = {0.78f, 0.12f, 0.14f, 1};
  r.tank = {0.86f, 0.16f, 0.16f, 1};
  r.stripe = {0.97f, 0.93f, 0.82f, 1};
  r.metal = {0.72f, 0.72f, 0.76f, 1};
  r.seat = {0.14f, 0.1f, 0.12f, 1};
  r.suit = {0.18f, 0.16f, 0.24f, 1};
  r.skin_tone = {0.93f, 0.75f, 0.6f, 1};
  r.helmet = {0.96f, 0.93f, 0.84f, 1};
  r.visor = {0.12f, 0.1f, 0.18f, 1};
  r.light = {1.0f, 0.93f, 0.7f, 1};
  r.streak = {1.0f, 0.35f, 0.25f, 0.9f};
  r.somersault = true;
  return r;
}

// An ash-grey scrambler with sulphur plates; a hooded rider in goggles, a yellow scarf flying;
// a cloud of ash dust behind.
SkinLook ashgrit() {
  SkinLook a;
  a.name = "ashgrit";
  a.mark = {0.72f, 0.7f, 0.68f, 1};
  a.mark_rim = {1.0f, 0.82f, 0.18f, 1};
  a.zone_offset = 3;
  a.shape = BikeShape::scrambler;
  a.wheels = WheelStyle::knobby;
  a.helmet_shape = HelmetShape::hood;
  a.build = RiderBuild::scarf;
  a.frame = {0.2f, 0.2f, 0.22f, 1};
  a.tank = {0.7f, 0.68f, 0.66f, 1};
  a.stripe = {1.0f, 0.82f, 0.18f, 1};
  a.metal = {0.58f, 0.58f, 0.6f, 1};
  a.seat = {0.16f, 0.15f, 0.16f, 1};
  a.suit = {0.42f, 0.4f, 0.4f, 1};
  a.skin_tone = {0.8f, 0.62f, 0.48f, 1};
  a.helmet = {0.55f, 0.52f, 0.5f, 1};
  a.visor = {1.0f, 0.62f, 0.12f, 1};
  a.light = {1.0f, 0.9f, 0.55f, 1};
  a.streak = {1.0f, 0.84f, 0.25f, 0.8f};
  a.track = {0.5f, 0.48f, 0.47f, 0.55f};
  a.track_piece = {{0, 0.1f, -0.6f}, 40, 1.2f,  0.3f, 3.0f,         0.5f, 0.6f,
                   -0.05f,           40, 0.08f, 70,   Sprite::puff, false};
  return a;
}

// A soot-black chopper with embers smouldering in its seams; an upright rider under a horned
// helmet with a burning visor; sparks that rise from the tail.
SkinLook soothorn() {
  SkinLook s;
  s.name = "soothorn";
  s.mark = {0.24f, 0.19f, 0.18f, 1};
  s.mark_rim = {1.0f, 0.5f, 0.12f, 1};
  s.zone_offset = 6;
  s.shape = BikeShape::chopper;
  s.helmet_shape = HelmetShape::horned;
  s.pose = RiderPose::upright;
  s.frame = {0.13f, 0.11f, 0.11f, 1};
  s.tank = {0.18f, 0.14f, 0.13f, 1};
  s.stripe = {0.9f, 0.84f, 0.7f, 1};
  s.metal = {0.5f, 0.45f, 0.44f, 1};
  s.seat = {0.42f, 0.16f, 0.08f, 1};
  s.suit = {0.34f, 0.15f, 0.1f, 1};
  s.skin_tone = {0.8f, 0.6f, 0.48f, 1};
  s.helmet = {0.14f, 0.12f, 0.12f, 1};
  s.visor = {0.1f, 0.08f, 0.08f, 1};
  s.glow = {1.0f, 0.5f, 0.12f, 1};
  s.light = {1.0f, 0.62f, 0.25f, 1};
  s.streak = {1.0f, 0.55f, 0.15f, 1};
  s.track = {1.0f, 0.36f, 0.06f, 0.85f};
  s.track_piece = {{0, 0.03f, -0.52f}, 45,   0.7f, 0.12f, 0.4f, 0, 0, 0, 25, 0.03f, 40,
                   Sprite::spot,       false};
  s.streak_piece = {{0, 0.6f, -0.74f}, 55,   0.65f, 0.26f, 0.3f, 1.3f, 0.8f, -0.25f, 35, 0.1f, 48,
                    Sprite::spark,     false};
  return s;
}

// A navy bike grown over with ice: faceted tank, tusks ahead, shards along its back; a rider
// crowned with ice; frost that lingers on the track and flakes that glitter behind.
SkinLook rimetusk() {
  SkinLook r;
  r.name = "rimetusk";
  r.mark = {0.66f, 0.88f, 1.0f, 1};
  r.mark_rim = {0.14f, 0.3f, 0.62f, 1};
  r.zone_offset = 9;
  r.shape = BikeShape::crystal;
  r.wheels = WheelStyle::shard;
  r.helmet_shape = HelmetShape::crown;
  r.build = RiderBuild::shards;
  r.frame = {0.1f, 0.14f, 0.32f, 1};
  r.tank = {0.66f, 0.88f, 1.0f, 1};
  r.stripe = {0.96f, 0.99f, 1.0f, 1};
  r.metal = {0.55f, 0.62f, 0.74f, 1};
  r.seat = {0.12f, 0.14f, 0.26f, 1};
  r.suit = {0.14f, 0.2f, 0.4f, 1};
  r.skin_tone = {0.86f, 0.74f, 0.7f, 1};
  r.helmet = {0.9f, 0.96f, 1.0f, 1};
  r.visor = {0.1f, 0.12f, 0.2f, 1};
  r.glow = {0.4f, 0.92f, 1.0f, 1};
  r.light = {0.75f, 0.95f, 1.0f, 1};
  r.streak = {0.6f, 0.95f, 1.0f, 1};
  r.track = {0.92f, 0.98f, 1.0f, 0.6f};
  r.track_piece = {{0, 0.03f, -0.52f}, 60,   1.8f, 0.17f, 1.1f, 0, 0, 0, 25, 0, 110,
                   Sprite::spot,       false};
  r.streak_piece = {{0, 0.69f, -0.62f}, 40,  0.8f, 0.17f, 0.5f, 0.5f, 0.6f, 0.08f, 60, 0.14f, 40,
                    Sprite::flake,      true};
  return r;
}

// A bronze heavyweight with saddlebags and twin pipes; a plated rider in a riveted bucket helm
// with a burning slit; black smoke rolling from the pipes.
SkinLook slagback() {
  SkinLook s;
  s.name = "slagback";
  s.mark = {0.62f, 0.4f, 0.17f, 1};
  s.mark_rim = {1.0f, 0.86f, 0.42f, 1};
  s.zone_offset = 12;
  s.shape = BikeShape::bruiser;
  s.wheels = WheelStyle::fat;
  s.helmet_shape = HelmetShape::bucket;
  s.build = RiderBuild::plated;
  s.pose = RiderPose::upright;
  s.frame = {0.16f, 0.13f, 0.11f, 1};
  s.tank = {0.62f, 0.4f, 0.17f, 1};
  s.stripe = {0.95f, 0.76f, 0.32f, 1};
  s.metal = {0.44f, 0.42f, 0.4f, 1};
  s.seat = {0.22f, 0.13f, 0.09f, 1};
  s.suit = {0.2f, 0.18f, 0.17f, 1};
  s.skin_tone = {0.7f, 0.52f, 0.4f, 1};
  s.helmet = {0.66f, 0.46f, 0.22f, 1};
  s.visor = {0.1f, 0.08f, 0.07f, 1};
  s.glow = {1.0f, 0.86f, 0.42f, 1};
  s.light = {1.0f, 0.88f, 0.6f, 1};
  s.streak = {0.16f, 0.14f, 0.14f, 0.7f};
  s.track = {0.1f, 0.07f, 0.08f, 0.5f};
  s.track_piece = {{0, 0.03f, -0.52f}, 55,   1.2f, 0.24f, 0.8f, 0, 0, 0, 25, 0, 80,
                   Sprite::spot,       false};
  s.streak_piece = {{0, 0.34f, -0.84f}, 28,   1.1f, 0.22f, 3.2f, 0.6f, 0.5f, -0.1f, 30, 0.12f, 40,
                    Sprite::puff,       false};
  return s;
}

// A violet racer in a full fairing with flames down its flanks; a rider tucked flat under a
// flame-crested helmet; a long ribbon of magenta fire.
SkinLook pyrewisp() {
  SkinLook w;
  w.name = "pyrewisp";
  w.mark = {0.5f, 0.18f, 0.78f, 1};
  w.mark_rim = {1.0f, 0.42f, 0.82f, 1};
  w.zone_offset = 16;
  w.shape = BikeShape::sport;
  w.wheels = WheelStyle::disc;
  w.helmet_shape = HelmetShape::finned;
  w.build = RiderBuild::sleek;
  w.pose = RiderPose::tuck;
  w.frame = {0.18f, 0.08f, 0.24f, 1};
  w.tank = {0.46f, 0.16f, 0.72f, 1};
  w.stripe = {1.0f, 0.42f, 0.78f, 1};
  w.metal = {0.62f, 0.58f, 0.68f, 1};
  w.seat = {0.12f, 0.08f, 0.14f, 1};
  w.suit = {0.26f, 0.12f, 0.36f, 1};
  w.skin_tone = {0.85f, 0.66f, 0.58f, 1};
  w.helmet = {0.5f, 0.18f, 0.78f, 1};
  w.visor = {0.2f, 0.12f, 0.3f, 1};
  w.glow = {1.0f, 0.38f, 0.82f, 1};
  w.light = {1.0f, 0.78f, 0.95f, 1};
  w.streak = {0.95f, 0.22f, 0.72f, 0.85f};
  w.streak_piece = {{0, 0.8f, -0.64f}, 110,  0.7f, 0.34f, 0.05f, 0, 0, 0, 25, 0, 90,
                    Sprite::spot,      false};
  return w;
}

// The last: a bike of bones, its spine the frame, ribs round a burning heart, a skull for a lamp;
// a skeleton for a rider, grinning; a trail of little skulls.
SkinLook bonegrin() {
  SkinLook b;
  b.name = "bonegrin";
  b.mark = {0.95f, 0.92f, 0.84f, 1};
  b.mark_rim = {1.0f, 0.16f, 0.1f, 1};
  b.zone_offset = 20;
  b.shape = BikeShape::bone;
  b.wheels = WheelStyle::bone;
  b.helmet_shape = HelmetShape::skull;
  b.build = RiderBuild::skeleton;
  b.frame = {0.93f, 0.9f, 0.8f, 1};
  b.tank = {0.14f, 0.12f, 0.13f, 1};
  b.stripe = {0.97f, 0.95f, 0.88f, 1};
  b.metal = {0.8f, 0.76f, 0.66f, 1};
  b.seat = {0.3f, 0.12f, 0.1f, 1};
  b.suit = {0.93f, 0.9f, 0.8f, 1};
  b.skin_tone = {0.93f, 0.9f, 0.8f, 1};
  b.helmet = {0.96f, 0.93f, 0.84f, 1};
  b.visor = {0.1f, 0.07f, 0.1f, 1};
  b.glow = {1.0f, 0.16f, 0.1f, 1};
  b.light = {1.0f, 0.3f, 0.2f, 1};
  b.streak = {0.96f, 0.93f, 0.84f, 1};
  b.track = {0.2f, 0.05f, 0.05f, 0.35f};
  b.streak_piece = {{0, 0.75f, -0.8f}, 9,    1.2f, 0.34f, 0.8f, 0.5f, 0.3f, -0.05f, 30, 0.05f, 14,
                    Sprite::skull,     false};
  return b;
}

}  // namespace

const std::vector<SkinLook>& skin_looks() {
  static const std::vector<SkinLook> looks = {rinchi(),   ashgrit(),  soothorn(), rimetusk(),
                                              slagback(), pyrewisp(), bonegrin()};
  return looks;
}

}  // namespace content

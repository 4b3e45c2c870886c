// The rider skins: each a complete bike-and-rider template that the shop offers and the
// controller copies as the player's bike. Skin 0, "rinchi", is what every new player rides.
//
// Every skin rides the same: one bike component with the same values, the same colliders,
// bodies, tag and wheel axles. Only the looks differ: the bike's shape and colours, the rider's
// helmet, build and pose, and the trail it leaves.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/math.h"
#include "platform/scene.h"

namespace content {

// The bike's silhouette (content/bike_bodies.h).
enum class BikeShape {
  roadster,   // the first skin's: round tank, flat seat, cooled engine, short fork
  scrambler,  // tall beak fender, number plate, long flat seat, high pipe
  chopper,    // raked fork, tall bars, teardrop tank, backrest, fishtail pipes
  crystal,    // faceted ice tank and fenders, tusks forward, shard spines
  bruiser,    // wide tank, bat-wing fairing, saddlebags, twin pipes
  sport,      // full fairing over a pointed nose, screen, tail cowl, clip-on bars
  bone,       // a spine for a frame, ribs round the tank, a skull for a lamp
};
enum class WheelStyle { spokes, knobby, fat, shard, disc, bone };
// The rider's head, build and pose (content/rider_looks.h).
enum class HelmetShape { round, hood, horned, crown, bucket, finned, skull };
enum class RiderBuild {
  suit,      // the first skin's riding suit
  scarf,     // a scarf streaming back from the neck
  shards,    // ice shards out of shoulders and back
  plated,    // broad shoulder plates and a breastplate
  sleek,     // an aero hump on the back
  skeleton,  // bones only: ribs, spine, pelvis
};
enum class RiderPose {
  lean,     // forward to a roadster's bar
  upright,  // back straight, hands up on tall bars, feet forward
  tuck,     // flat along the tank, down on clip-on bars
};
// The picture each particle of a trail piece carries (content/skin_trails.cpp).
enum class Sprite { spot, puff, spark, flake, skull };

// One emitter of the trail a bike leaves: where it sits on the bike and how its particles go.
struct TrailPiece {
  gw::Vec3 at;  // in the bike's frame
  float rate = 55, lifetime = 1.1f, size = 0.16f, end_size = 0.7f;
  float speed = 0, spread = 0, gravity = 0, cone = 25, radius = 0;
  int max_particles = 80;
  Sprite sprite = Sprite::spot;
  bool glow = false;  // added to what is behind instead of laid over it
};

struct SkinLook {
  std::string name;     // template name: the player's copy is named name + "(Clone)"
  int zone_offset = 0;  // checkpoint zone needed before the skin can be earned
  gw::Color frame, tank, stripe, metal, seat;
  gw::Color suit, skin_tone, helmet, visor;
  gw::Color light, streak;  // head and tail light, and the trail's streak
  // The rider's mark beside its scores on the leaderboard: a disc and its rim, so that riders
  // tell apart at a glance.
  gw::Color mark{0.6f, 0.6f, 0.6f, 1}, mark_rim{0.96f, 0.93f, 0.84f, 1};
  bool somersault = false;  // the rider flips onto the path when thrown, instead of tumbling
  bool horns = false;       // helmet horns
  // The shape of bike and rider; the defaults are the first skin's.
  BikeShape shape = BikeShape::roadster;
  WheelStyle wheels = WheelStyle::spokes;
  HelmetShape helmet_shape = HelmetShape::round;
  RiderBuild build = RiderBuild::suit;
  RiderPose pose = RiderPose::lean;
  gw::Color glow{1, 1, 1, 1};  // self-lit accents: seams, eyes, crystals, visor slits
  // The trail: a track on the ground behind the rear wheel and a streak from the tail.
  gw::Color track{0.12f, 0.08f, 0.1f, 0.35f};
  TrailPiece track_piece{{0, 0.03f, -0.52f}};
  TrailPiece streak_piece{{0, 0.69f, -0.62f}, 70,  0.32f, 0.16f, 0.15f, 0, 0, 0, 25, 0, 40,
                          Sprite::spot,       true};
};

// Every skin, in shop order.
const std::vector<SkinLook>& skin_looks();

// Builds the bike template of one skin (and its own trail template). The engine loop clip may
// be null when no sound bank is at hand.
gw::GameObject* build_bike_template(gw::Scene& scene, const SkinLook& look,
                                    std::shared_ptr<gw::AudioClip> engine_loop);

// What a bike looks like, built under `bike` (its own frame: facing +z): the body, the wheels,
// the lamps and the rider figure.
struct BikeLooks {
  gw::GameObject* wheel1 = nullptr;  // front
  gw::GameObject* wheel2 = nullptr;  // rear
  gw::GameObject* rider = nullptr;
};
BikeLooks build_bike_looks(gw::Scene& scene, gw::GameObject* bike, const SkinLook& look);
// A burst of molten sparks at the moment the bike crashes (its crash_burst, added last).
void add_crash_sparks(gw::Scene& scene, gw::GameObject* bike);
// The blob shadows of the bike and of its rider, on the ground under them.
void add_bike_shadows(gw::Scene& scene, gw::GameObject* bike, gw::GameObject* rider);

// The trail template a bike carries: "trail1" the track on the ground, "trail2" the streak.
gw::GameObject* build_trail_template(gw::Scene& scene, const std::string& name,
                                     const SkinLook& look);

// The rider figure, built under `bike`: hips at its origin, two posable arms as its first two
// children (the arm on the -x side first), then the head.
gw::GameObject* build_rider(gw::Scene& scene, gw::GameObject* bike, const SkinLook& look);

}  // namespace content

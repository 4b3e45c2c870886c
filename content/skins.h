// The rider skins: each a complete bike-and-rider template that the shop offers and the
// controller copies as the player's bike. Skin 0, "rinchi", is what every new player rides.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/math.h"
#include "platform/scene.h"

namespace content {

struct SkinLook {
  std::string name;     // template name: the player's copy is named name + "(Clone)"
  int zone_offset = 0;  // checkpoint zone needed before the skin can be earned
  gw::Color frame, tank, stripe, metal, seat;
  gw::Color suit, skin_tone, helmet, visor;
  gw::Color light, streak;  // head and tail light, and the trail's streak
  bool somersault = false;  // the rider flips onto the path when thrown, instead of tumbling
  bool horns = false;       // helmet horns
};

// Every skin, in shop order.
const std::vector<SkinLook>& skin_looks();

// Builds the bike template of one skin (and its own trail template). The engine loop clip may
// be null when no sound bank is at hand.
gw::GameObject* build_bike_template(gw::Scene& scene, const SkinLook& look,
                                    std::shared_ptr<gw::AudioClip> engine_loop);

// The trail template a bike carries: "trail1" a tyre track, "trail2" a tail-light streak.
gw::GameObject* build_trail_template(gw::Scene& scene, const std::string& name, gw::Color streak);

// The rider figure, built under `bike`: hips at its origin, two posable arms as its first two
// children (the arm on the -x side first).
gw::GameObject* build_rider(gw::Scene& scene, gw::GameObject* bike, const SkinLook& look);

}  // namespace content

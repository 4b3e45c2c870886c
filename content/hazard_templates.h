// Templates of the hazards laid on the track as zone decor: trees that shake, rolling stones,
// ice spikes and meteorites. Each builder makes one template (kept out of the scene) with its
// hazard component, tagged "block" so that other decor keeps clear of it.
//
// Zone decor is laid turned by Euler angles (-90, yaw, 0), which puts the template's local +z
// up in the world. Parts that must stand upright whatever the yaw are children turned back by
// (90, 0, 0); the rolling stone and the ice spike set their own upright attitude when they first
// run.
#pragma once

#include "platform/scene.h"

namespace content {

// Looks of the tree, all with the same behaviour and the name "tree" the bike's rule looks for.
enum class TreeLook {
  Leafy,    // a round green crown
  Pine,     // stacked dark cones
  Frosted,  // a pine under snow
};

gw::GameObject* make_tree_template(gw::Scene& scene, TreeLook look = TreeLook::Leafy);
// A boulder "rolling_stone" that hops and rolls (its centre rests 0.668 above the ground).
gw::GameObject* make_stone_template(gw::Scene& scene);
// An ice spike "ice_spike" with its spray and four shards "ice2" to "ice5".
gw::GameObject* make_ice_template(gw::Scene& scene);
// A meteorite "meteorit": the rock 20 units up, the ground marker, the explosion and crater.
gw::GameObject* make_meteorit_template(gw::Scene& scene);

}  // namespace content

// Collision layers of the game scene's objects (gw::GameObject::layer). Everything else stays on
// layer 0. Which layers tell each other of trigger overlaps is set on the scene by the builders
// of the things that need it (see make_zombie_template).
#pragma once

#include "core/photo_rig.h"

namespace content::layers {

constexpr int kBike = 8;    // a bike's own object (its trigger while riding, its solid wreck)
constexpr int kZombie = 9;  // a zombie's trigger: only a bike reaches it
constexpr int kLoose = 10;  // solid bodies that only land and tumble: no trigger ever sees them
// Decor standing tall enough to hide the rider from the photo camera (trees, gates, standing
// stones, big rocks): the photo is re-aimed over it. Low or flat decor stays on layer 0.
constexpr int kPhotoBlock = game::PhotoRig::kBlockingLayer;
// What only the photo camera shows (the mark in the photo's corner, the score card's label, the
// backdrop): the main camera leaves this layer out.
constexpr int kPhotoOnly = 14;

}  // namespace content::layers

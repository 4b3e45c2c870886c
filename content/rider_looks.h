// The rider figure's looks: its pose (where hips, chest, neck, shoulders, hands and feet sit),
// the torso and legs of its build, the arms, and the helmet or head. Lit parts are in the
// skin's colours; the glowing parts (visor slits, eyes) are drawn unlit.
#pragma once

#include "content/skin_parts.h"
#include "content/skins.h"

namespace content::rider_looks {

using skin_parts::Parts;

// Places in the figure's frame (hips at the origin, facing +z), for the right side; the left is
// mirrored.
struct Pose {
  gw::Vec3 chest;         // middle of the chest
  float chest_tilt = 0;   // degrees forward from upright
  gw::Vec3 stripe;        // middle of the stripe down the chest's front
  gw::Vec3 neck_piece;    // middle of the neck
  gw::Vec3 neck;          // the head's pivot
  gw::Vec3 shoulder;      // the right arm's pivot
  gw::Vec3 elbow, glove;  // from the shoulder: where the forearm turns, where the hand is
  gw::Vec3 knee, foot;    // of the right leg (not used by the first skin's own legs)
};

Pose pose_for(const SkinLook& look);

// The torso, legs and neck, as one mesh under the figure.
Parts torso(const SkinLook& look, const Pose& pose);
// One arm from the shoulder to the elbow, and the forearm with its hand from the elbow.
Parts upper_arm(const SkinLook& look, const Pose& pose, float side);
Parts forearm(const SkinLook& look, const Pose& pose, float side);
// The helmet (or bare head), around the head's pivot; `glow` takes its self-lit parts.
Parts head(const SkinLook& look, Parts& glow);

// A capsule of this radius from point a to point b.
gw::meshes::MeshPart limb(gw::Vec3 a, gw::Vec3 b, float radius, gw::Color color);

}  // namespace content::rider_looks

// The zombie template: a shambling figure of posed parts with its clips, its trigger and the
// body parts that may fly off when it dies. A zone's decor list lays copies on the track.
#pragma once

#include "platform/scene.h"

namespace content {

// Named "zombie", tagged "zombe". Also turns off, on `scene`, the trigger reports between the
// zombie layer and every layer but the bikes', and those of the loose-body layer: a zombie
// dies from a bike, not from the path, the decor or the ground it walks over, and the bike's
// obstacle rule never sees a zombie or a part of one.
gw::GameObject* make_zombie_template(gw::Scene& scene);

// A leaning gravestone, tagged "block" so that other decor is not laid on it; deadly to a bike.
gw::GameObject* make_gravestone_template(gw::Scene& scene);

}  // namespace content

// What a bike template must hold for the bike's controller (motobike), as one check the game
// runs when it loads the player's bike and the tests run on every skin:
// - on the bike's own object: a motobike; an AudioSource (the engine loop); a kinematic
//   RigidBody; a Collider that is a trigger while riding; the tag "bike";
// - `rider`: a descendant of the bike with a kinematic RigidBody and at least two posable
//   children;
// - `wheel1`, `wheel2`: descendants of the bike;
// - `oil`: a descendant with a ParticleEmitter (the oil spray);
// - `trails_source`: a template whose copy has children "trail1" and "trail2".
#pragma once

#include <string>
#include <vector>

namespace gw {
class GameObject;
class Log;
}  // namespace gw

namespace game {

// Each part the bike template (or a copy of it) lacks, in a few words; empty when complete.
std::vector<std::string> missing_bike_parts(const gw::GameObject& bike);

// Logs one warning per missing part, naming the template; true when nothing is missing.
bool check_bike_template(const gw::GameObject& bike, gw::Log& log);

}  // namespace game

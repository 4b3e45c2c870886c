/*
 * Checks a bike object against what its controller relies on and gathers every shortfall as a
 * short phrase, so that one run shows them all. The object's own components come first, then the
 * references held by its motobike, which can be followed only once that component is found. The
 * logging check is a thin layer over the gathering one, and neither changes the bike.
 */
#include "bike/bike_template.h"

#include "bike/motobike.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace game {

namespace {

// motobike::restart() straightens the rider's children 0 and 1 by index.
constexpr int kPosableRiderParts = 2;

bool kinematic_body(const gw::GameObject& o) {
  auto* body = o.get_component<gw::RigidBody>();
  return body && body->is_kinematic;
}

// A reference the template must set to one of its own descendants.
void need_part(std::vector<std::string>& missing, const gw::GameObject& bike,
               const gw::ObjRef& part, const char* name) {
  if (!part)
    missing.push_back(std::string("no ") + name);
  else if (!part->is_descendant_of(&bike))
    missing.push_back(std::string(name) + " is not part of the bike");
}

}  // namespace

std::vector<std::string> missing_bike_parts(const gw::GameObject& bike) {
  std::vector<std::string> missing;
  if (bike.tag() != "bike") missing.push_back("not tagged \"bike\"");
  if (!bike.get_component<gw::AudioSource>()) missing.push_back("no engine sound (AudioSource)");
  // kill() makes the body dynamic and restart() makes it kinematic again, so a bike in mid-crash
  // fails here.
  if (!kinematic_body(bike)) missing.push_back("no kinematic RigidBody");
  auto* collider = bike.get_component<gw::Collider>();
  if (!collider)
    missing.push_back("no Collider");
  else if (!collider->is_trigger)
    missing.push_back("its Collider is not a trigger");
  auto* moto = bike.get_component<motobike>();
  // An untagged object with no components returns here with five entries.
  if (!moto) {
    missing.push_back("no motobike");
    return missing;  // the parts below are the controller's references
  }
  need_part(missing, bike, moto->rider, "rider");
  // A null or outside rider is already reported above, so it adds no further entries.
  if (moto->rider && moto->rider->is_descendant_of(&bike)) {
    if (!kinematic_body(*moto->rider)) missing.push_back("the rider has no kinematic RigidBody");
    if (moto->rider->child_count() < kPosableRiderParts)
      missing.push_back("the rider has fewer than two posable children");
  }
  need_part(missing, bike, moto->wheel1, "wheel1");
  need_part(missing, bike, moto->wheel2, "wheel2");
  need_part(missing, bike, moto->oil, "oil");
  if (moto->oil && !moto->oil->get_component<gw::ParticleEmitter>())
    missing.push_back("oil has no ParticleEmitter");
  // Not held to being a descendant: add_trail() instantiates it and parents the copy to the bike.
  if (!moto->trails_source) {
    missing.push_back("no trails_source");
  } else {
    // kill() finds these pieces by name to leave them in the world before destroying their holder.
    for (const char* trail : {"trail1", "trail2"})
      if (!moto->trails_source->find_child(trail))
        missing.push_back(std::string("trails_source has no ") + trail);
  }
  return missing;
}

bool check_bike_template(const gw::GameObject& bike, gw::Log& log) {
  std::vector<std::string> missing = missing_bike_parts(bike);
  for (const std::string& part : missing)
    log.warning("bike template \"" + bike.name() + "\": " + part);
  return missing.empty();
}

}  // namespace game

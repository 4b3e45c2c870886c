// Every field of the bike by name: template copying, designer overrides and the state dump.
#include "bike/motobike.h"

namespace game {

void motobike::visit_fields(gw::FieldVisitor& v) {
  v.field("TR", TR);
  v.field("hearts_trail", hearts_trail);
  v.field("big_head", big_head);
  v.field("god", god);
  v.field("rides", rides);
  v.field("stay", stay);
  v.field("speed", speed);
  v.field("NORMALspeed", NORMALspeed);
  v.field("MAXspeed", MAXspeed);
  v.field("turn_speed", turn_speed);
  v.field("move_angle", move_angle);
  v.field("move_to_angle", move_to_angle);
  v.field("zang", zang);
  v.field("bomb", bomb);
  v.field("trails_source", trails_source);
  v.field("rider", rider);
  v.field("wheel1", wheel1);
  v.field("wheel2", wheel2);
  v.field("oil", oil);
  v.field("oil_twist", oil_twist);
  v.field("trails", trails);
  v.field("move_vector", move_vector);
  v.field("rider_pos", rider_pos);
  v.field("rider_angle", rider_angle);
  v.field("_GM", controller);
  v.field("emrate", emrate, {0, 250});  // the turning spray's top rate
  v.field("W1tlp", W1tlp);
  v.field("W2tlp", W2tlp);
}

}  // namespace game

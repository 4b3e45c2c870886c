// Zones and the ground: the recycled ground planes, the zone colours and counters, the distances
// to the next boss and heart, and the path pieces the bike follows. The steps that move them are
// GameCore's (ground.cpp).
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace game {

// The zone colours and length, on the scene object "GROUND", for components that look them up
// there. The controller keeps its own copies and does not read this.
class GROUND_zones : public gw::Component {
  GW_COMPONENT(GROUND_zones)
 public:
  std::vector<gw::Color> zone_color;
  int zone_length = 5;
  void visit_fields(gw::FieldVisitor& v) override;
};

struct ZoneState {
  std::vector<gw::ObjRef> gr_planes;
  std::vector<gw::Color> zone_color;
  int zone_length = 5;
  int _cur_zone = 0;
  int _old_zone = 0;
  int _next_zone = 1;
  int _cur_zone_part = 0;
  int to_boss = 2;
  int boss_dist = 3;
  int to_heart = 1;
  int heart_dist = 2;
  gw::ObjRef gr_number;  // the zone label
  gw::ObjRef GO_obj;     // the plane recycled last, being populated
  int GO_timer = 0;      // frames since GO_obj was recycled; 0: nothing to populate

  void visit_zone_fields(gw::FieldVisitor& v);
};

// The path: a ring of pieces laid along the middle of the corridor, which the bike's guide and the
// track content follow.
struct PathState {
  static constexpr int kPathPieces = 40;
  gw::ObjRef path;  // template of one path piece
  std::vector<gw::ObjRef> paths = std::vector<gw::ObjRef>(kPathPieces);
  int path_cur = 0;
  float path_z = 0;
  float path_minus = 1;
  float path_minus_go = 1;

  void visit_path_fields(gw::FieldVisitor& v);
};

}  // namespace game

// What the recycled planes are filled with: decor per zone colour, the decor of every zone, oil,
// skeleton flags and hearts, with a switch for each population step. Each kind's file (decor.cpp,
// oil.cpp, skeletons.cpp, hearts.cpp) lists its templates.
#pragma once

#include <vector>

#include "platform/fields.h"
#include "platform/ref.h"

namespace game {

struct TrackContent {
  // Decor templates of one zone colour index.
  struct Decors {
    std::vector<gw::ObjRef> decor;
  };
  std::vector<Decors> zone;  // per zone colour index
  std::vector<gw::ObjRef> universal_decor;
  gw::ObjRef OIL, skelet, skelet_prts, skelet_prts2, player_heart_src;
  bool decor_on = true, universal_decor_on = true, oil_on = true, skelet_on = true;

  void visit_decor_fields(gw::FieldVisitor& v);
  void visit_oil_fields(gw::FieldVisitor& v);
  void visit_skeleton_fields(gw::FieldVisitor& v);
  void visit_heart_fields(gw::FieldVisitor& v);
  // The switches of the population steps, listed after all of their templates.
  void visit_track_switches(gw::FieldVisitor& v);

 private:
  int zone_count_ = 0;  // the count of `zone` while it is listed (field_lists.h)
};

}  // namespace game

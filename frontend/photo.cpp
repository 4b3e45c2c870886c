// The photo of the run: the controller's references to the photo rig and to the buttons that
// show and share its picture. The rig itself is core/photo_rig.h.
#include "frontend/game_frontend.h"

namespace game {

void GameFrontend::visit_photo_fields(gw::FieldVisitor& v) {
  v.field("_FB", photo_rig);
  v.field("FB_shot", FB_shot);
  v.field("FB_share", FB_share);
  v.field("FB_watch_shot", FB_watch_shot);
}

void GameFrontend::show_photo_card() { set_active(FB_shot, true); }

}  // namespace game

/*
 * Ends the intro once, on input or when the scene clock reaches a time derived from the logo's
 * fade, with handed_over barring a second request.
 */
#include "intro/intro_handover.h"

#include "intro/cutscene.h"
#include "platform/app.h"
#include "platform/input.h"
#include "platform/time.h"

namespace game {

namespace {

bool player_input(const gw::Input& in) {
  return in.button_down(0) || in.button_down(1) || in.any_key_down();
}

}  // namespace

// With the default hold this is about 5.29 + 2.5 = 7.79 s.
double intro_handover::end_time() const { return cutscene::logo_bright_time() + hold_seconds; }

void intro_handover::visit_fields(gw::FieldVisitor& v) {
  v.field("next_scene", next_scene);
  v.field("hold_seconds", hold_seconds, {0, 3600});
  v.field("handed_over", handed_over);
}

void intro_handover::on_late_frame() {
  if (handed_over) return;
  if (!player_input(input()) && time().scene_time() < end_time()) return;
  handed_over = true;
  set_time_scale(1);
  app().request_scene(next_scene);
}

}  // namespace game

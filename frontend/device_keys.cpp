// The device's own keys (Back or Escape, Home, Menu): the first step of the frame. Each opens or
// closes the quit dialog, which freezes game time and hides the menus; a tap on its button quits
// the game, a tap anywhere else closes it. While it is open, the frame step stops after this one.
// With a side panel of the title open (help, shop), Back closes the panel instead, as the bottom
// strip does, so a player on keys or a pad leaves it as a finger would.
#include "frontend/game_frontend.h"
#include "frontend/menu_objects.h"
#include "platform/app.h"
#include "platform/input.h"
#include "platform/settings.h"

namespace game {

void GameFrontend::control_android() {
  const gw::Input& in = input();
  const bool back = in.key_down(gw::keys::kEscape);
  if (back && !isExiting && side_panel_open()) {
    close_side_panel();
  } else if (in.key_down(gw::keys::kHome) || back || in.key_down(gw::keys::kMenu)) {
    isExiting = !isExiting;
  }
  if (!isExiting) {
    deactivate(Queting);
    set_time_scale(1);
    return;
  }
  set_active(Queting, true);
  deactivate(menu);
  deactivate(menu1);
  deactivate(menu2);
  deactivate(menu3);
  deactivate(life4late_GO);
  deactivate(_pause);  // hidden only: the game stays paused once the dialog closes
  set_time_scale(0);
  if (!tapped()) return;
  gw::ObjRef quit_button = child_of(Queting, 0);
  if (act(quit_button)) {
    // Whatever is written but not yet saved is kept: the platform may end the game at once.
    settings().save();
    app().quit();
  }
  if (!busy) {  // the tap missed the quit button: back to the game
    isExiting = false;
    click();
    busy = true;
  }
}

}  // namespace game

// The intro switch of the pause screen: the player's choice whether launches open on the intro,
// stored and saved at once, as the other switches are.
#include "core/stored_settings.h"
#include "frontend/game_frontend.h"

namespace game {

void IntroSwitchState::visit_intro_switch_fields(gw::FieldVisitor& v) {
  v.field("btn_P_intro", btn_P_intro);
  v.field("btn_P_nointro", btn_P_nointro);
}

void GameFrontend::switch_intro(bool on) {
  stored::save_switch(settings(), stored::kIntro, on);
  click();
}

void GameFrontend::show_intro_switch() {
  const bool on = stored::switch_on(settings(), stored::kIntro);
  set_active(btn_P_intro, on);
  set_active(btn_P_nointro, !on);
}

}  // namespace game

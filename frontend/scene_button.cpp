/*
 * Finds the scene button on the controller's own object and, only once `act` accepts its press,
 * clicks and requests the scene.
 */
#include "frontend/scene_button.h"

#include "frontend/game_frontend.h"
#include "platform/app.h"

namespace game {

void SceneButton::visit_fields(gw::FieldVisitor& v) {
  v.field("button", button);
  v.field("to_scene", to_scene);
}

void press_scene_button(GameFrontend& g) {
  SceneButton* door = g.object().get_component<SceneButton>();
  if (!door || !g.act(door->button)) return;
  g.click();
  g.app().request_scene(door->to_scene);
}

}  // namespace game

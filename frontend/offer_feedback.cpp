#include "frontend/offer_feedback.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "frontend/game_frontend.h"
#include "platform/render.h"
#include "platform/time.h"

namespace game {

namespace {
constexpr float kNoticePop = 0.25f;  // seconds the notice takes to grow to its size
}

void offer_feedback::visit_fields(gw::FieldVisitor& v) {
  v.field("countdown", countdown);
  v.field("notice", notice);
  v.field("notice_time", notice_time);
  v.field("_GM", controller);
  v.field("shown_saves", shown_saves);
  v.field("notice_left", notice_left);
}

void offer_feedback::on_first_run() {
  if (!controller) controller = find_game_core(scene());
  // Checkpoints saved before this object existed were never news to this screen.
  if (controller) shown_saves = controller->checkpoint_saves;
  if (countdown) countdown->set_active(false);
  if (notice) notice->set_active(false);
}

std::string offer_feedback::countdown_text(float seconds) {
  const int left = std::max(0, static_cast<int>(std::ceil(seconds)));
  return "waiting for the video... " + std::to_string(left);
}

void offer_feedback::on_frame() {
  auto* g = dynamic_cast<GameFrontend*>(controller.get());
  if (!g) return;

  if (countdown) {
    const bool holding = g->adv_hold > 0;
    if (countdown->active_self() != holding) countdown->set_active(holding);
    if (holding)
      if (auto* t = countdown->child_count() > 0
                        ? countdown->child(0)->get_component<gw::TextMesh>()
                        : nullptr) {
        std::string text = countdown_text(g->adv_hold);
        if (t->text != text) t->text = text;
      }
  }

  if (!notice) return;
  if (g->checkpoint_saves != shown_saves) {
    shown_saves = g->checkpoint_saves;
    notice_left = notice_time;
    // Where the offer stood when it was taken: it has just been put away.
    if (gw::GameObject* offer = g->btns.btn_checkpoint.get())
      notice->transform().set_local_position(offer->transform().local_position());
    if (notice->child_count() > 0)
      if (auto* t = notice->child(0)->get_component<gw::TextMesh>())
        t->text = "CHECKPOINT SAVED\nZONE " + std::to_string(g->checkpoint_zone);
    notice->set_active(true);
  }
  if (notice_left <= 0) return;
  notice_left -= time().delta_time();
  const float shown = notice_time - notice_left;
  notice->transform().set_local_scale(std::min(1.0f, shown / kNoticePop));
  // A new run or the title takes the screen: the notice goes with the game-over screen.
  if (notice_left <= 0 || (g->_moto && g->_moto->rides)) {
    notice_left = 0;
    notice->set_active(false);
  }
}

}  // namespace game

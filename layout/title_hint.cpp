/*
 * Checks on each late frame whether a checkpoint is saved, and only when that differs from what is
 * shown rewrites the hint's text, its pill's scale and the two start labels.
 */
#include "layout/title_hint.h"

#include "core/game_core.h"
#include "layout/view_edge.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace content {

namespace {

// The pill's share of its two-line size that one line needs.
constexpr float kOneLineWidth = 0.68f, kOneLineHeight = 0.56f;

}  // namespace

const char* title_hint::text_for(int checkpoint_zone) {
  if (checkpoint_zone < 1) return "TAP ANYWHERE TO RIDE";
  return "TAP ANYWHERE TO RIDE\n<color=#BDB3A8>THE LEFT HALF STARTS FROM THE FIRST ZONE</color>";
}

void title_hint::visit_fields(gw::FieldVisitor& v) {
  v.field("continue_label", continue_label);
  v.field("first_zone_label", first_zone_label);
  v.field("split_shift", split_shift);
  v.field("split_plate", split_plate);
}

void title_hint::on_first_run() {
  game_ = game::find_game_core(scene());
  // shown_ still holds -1, equal to neither 0 nor 1, so this call lays everything out whichever
  // case holds.
  on_late_frame();
}

void title_hint::on_late_frame() {
  const game::GameCore* g = game_.get();
  // No game core counts as no checkpoint, and so does zone 0.
  const bool with_checkpoint = g && g->checkpoint_zone >= 1;
  if (shown_ != static_cast<int>(with_checkpoint)) show(with_checkpoint);
}

void title_hint::show(bool with_checkpoint) {
  shown_ = with_checkpoint;
  // Only on a change: a new text is laid out again.
  if (auto* text = get_component<gw::TextMesh>()) text->text = text_for(with_checkpoint ? 1 : 0);
  if (gw::GameObject* pill = object().find_child("pill"))
    pill->transform().set_local_scale(with_checkpoint ? gw::Vec3{1, 1, 1}
                                                      : gw::Vec3{kOneLineWidth, kOneLineHeight, 1});
  // The two start labels: each on the half whose tap it names.
  const float plate = with_checkpoint ? split_plate : 1.0f;
  // Only edge_x is set here; the label moves when its view_edge next places it. With split_shift
  // 0.5, side 1 gives 0.5, halfway from the middle to the right edge, and side 0 brings it back to
  // its rest.
  auto split = [&](gw::GameObject* label, float side) {
    if (!label) return;
    if (auto* edge = label->get_component<view_edge>()) edge->edge_x = side * split_shift;
    if (gw::GameObject* p = label->find_child("plate"))
      p->transform().set_local_scale({plate, 1, 1});
  };
  split(continue_label.get(), with_checkpoint ? 1.0f : 0.0f);
  if (gw::GameObject* first = first_zone_label.get()) {
    first->set_active(with_checkpoint);
    split(first, -1.0f);
  }
}

}  // namespace content

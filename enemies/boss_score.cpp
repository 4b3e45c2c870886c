#include "enemies/boss_score.h"

#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace game {

namespace {
constexpr float kRiseRate = 3;  // units per second
}  // namespace

void boss_score::visit_fields(gw::FieldVisitor& v) {
  v.field("life", life);
  v.field("stagger", stagger);
  v.field("near_reach", near_reach);
}

// Labels that appear together (a boss's points and a combo, or several combos in a row) would
// print over each other: each new one starts a step above those still rising close by.
void boss_score::on_first_run() {
  const gw::Vec3 at = transform().position();
  int below = 0;
  for (gw::GameObject* o : scene().all_objects()) {
    if (o == &object() || !o->active_in_hierarchy()) continue;
    auto* other = o->get_component<boss_score>();
    if (!other || !other->placed_ || other->life <= 0) continue;
    const gw::Vec3 d = o->transform().position() - at;
    if (d.x * d.x + d.z * d.z < near_reach * near_reach) ++below;
  }
  transform().translate({0, stagger * static_cast<float>(below), 0});
  placed_ = true;
}

void boss_score::on_frame() {
  const float dt = time().delta_time();
  // The text and its outline copies below it: the same words, fading together.
  auto texts = object().get_components_in_children<gw::TextMesh>(true);
  for (gw::TextMesh* text : texts) {
    if (text != texts.front() && text->text != texts.front()->text)
      text->text = texts.front()->text;
    text->color.a = life;
  }
  life -= dt;
  transform().translate({0, kRiseRate * dt, 0});
  if (life < 0) scene().destroy(&object());
}

}  // namespace game
